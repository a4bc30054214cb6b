// The room list's screens: nine rooms a screen, cut from the server's pages of rooms, which
// need not hold nine. The rooms of the last page not yet shown wait for the next screen, so a
// Next either shows them or asks for the next server page; each Next keeps the screen it
// leaves, so that Previous goes back without asking and a refused page puts it back.
//
// The server counts its pages from 1 and the screens from 1 too; the last screen is
// ⌈total rooms / 9⌉ − 1, as the server means it.
#pragma once

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/Pager.h"

namespace game {

class RoomListScreens {
  public:
    static constexpr int kRoomsPerScreen = 9;

    enum class Next {
        AtTheEnd,  // the last screen: nothing changes
        Shown,     // the rooms kept from the last page make the next screen
        Ask,       // the next server page is needed: askedPage()
    };

    // The server's first page ("rooms", "totalRoom"): its screen shows every room of the
    // page, and keeps those past the ninth for the next screen.
    void takeFirst(engine::Ref<engine::Dictionary> list);
    Next next();
    // The page asked for came ("rooms", "page", "totalRoom"): the kept rooms, then its first
    // rooms.
    void takePage(engine::Ref<engine::Dictionary> list);
    // The page asked for was refused or lost: the screen before Next again.
    void pageFailed();
    // False on the first screen.
    bool previous();
    // No list: the next one is a first list again.
    void restart();

    // The server's page that the screen came with.
    engine::Dictionary* list() const { return now_.list; }
    int screen() const { return now_.number; }
    int lastScreen() const { return now_.lastScreen; }
    const engine::Array& shown() const { return *now_.shown; }
    const engine::Array& kept() const { return *now_.kept; }
    // Rooms kept less nine: what a first page of five leaves is -4, nothing kept counts 0.
    int keptCount() const { return now_.keptCount; }
    bool keeps() const { return now_.keeps; }
    // The server pages to ask after and before this screen's, and the one asked last.
    int nextPage() const { return now_.pages.next(); }
    int previousPage() const { return now_.pages.next() - 2; }
    int askedPage() const { return now_.pages.asked(); }

  private:
    struct Screen {
        engine::Ref<engine::Dictionary> list;
        engine::Ref<engine::Array> shown = engine::Array::create();
        engine::Ref<engine::Array> kept = engine::Array::create();
        int keptCount = 0;
        bool keeps = false;
        int number = 1;
        int lastScreen = 0;
        ui::Pager pages{1};
    };
    static int lastScreenOf(int totalRooms);
    // Rooms of the list from `from` on.
    static engine::Ref<engine::Array> from(const engine::Array& rooms, std::size_t first);
    void keep(const engine::Array& rooms, std::size_t placed, int count);

    Screen now_;
    std::vector<Screen> before_;
};

}  // namespace game
