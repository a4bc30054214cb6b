/*
 * Cuts the server's pages of rooms into screens of nine and lets the player step both ways through
 * them. The whole state sits in now_; next() pushes a copy of it onto before_ before changing
 * anything, and previous() and pageFailed() pop that copy. takeFirst() starts afresh, and
 * takePage() is meant to follow a next() that answered Ask, since it joins the rooms still kept to
 * the new page. The copies share their arrays by reference, so a step builds new arrays and leaves
 * the old ones unaltered.
 */
#include "game/compete/rooms/RoomListScreens.h"

#include <algorithm>

namespace game {

using engine::Array;
using engine::Ref;

// 30 rooms give 3 + 1 - 1 = 3, 27 give 3 + 0 - 1 = 2, and an empty list gives -1.
int RoomListScreens::lastScreenOf(int totalRooms) {
    const int full = totalRooms / kRoomsPerScreen;
    return full + (totalRooms % kRoomsPerScreen > 0 ? 1 : 0) - 1;
}

Ref<Array> RoomListScreens::from(const Array& rooms, std::size_t first) {
    auto rest = Array::create();
    for (std::size_t i = first; i < rooms.count(); ++i) rest->add(rooms.at(i));
    return rest;
}

// `count` rooms went to the screen and the kept ones: those past `placed` wait.
void RoomListScreens::keep(const Array& rooms, std::size_t placed, int count) {
    // A count of 14 keeps five rooms with keptCount 5; a count of 5 also sets keeps, with
    // keptCount -4 and an empty array.
    now_.keeps = count != kRoomsPerScreen;
    now_.keptCount = now_.keeps ? count - kRoomsPerScreen : 0;
    now_.kept = now_.keeps ? from(rooms, placed) : Array::create();
}

void RoomListScreens::takeFirst(Ref<engine::Dictionary> list) {
    restart();
    if (!list) return;
    Ref<Array> rooms(list->array("rooms"));
    if (!rooms) rooms = Array::create();
    now_.list = list;
    now_.pages.ask(1);
    now_.pages.came(1);
    now_.lastScreen = lastScreenOf(list->intValue("totalRoom"));
    now_.shown = rooms;
    keep(*rooms, kRoomsPerScreen, static_cast<int>(rooms->count()));
}

RoomListScreens::Next RoomListScreens::next() {
    if (now_.number >= now_.lastScreen) return Next::AtTheEnd;
    before_.push_back(now_);
    ++now_.number;
    // With 20 rooms on the first page keptCount is 11, so this Next shows nine kept rooms and
    // leaves 2; the following one has too few and asks.
    if (now_.keptCount > kRoomsPerScreen - 1) {
        const Ref<Array> kept = now_.kept;
        now_.shown = Array::create();
        for (std::size_t i = 0; i < kept->count() && i < kRoomsPerScreen; ++i)
            now_.shown->add(kept->at(i));
        now_.keeps = true;
        now_.keptCount -= kRoomsPerScreen;
        now_.kept = from(*kept, kRoomsPerScreen);
        return Next::Shown;
    }
    // The number has already moved on while shown still holds the old rooms, until takePage()
    // fills the screen or pageFailed() restores the copy.
    now_.pages.ask(now_.pages.next());
    return Next::Ask;
}

void RoomListScreens::takePage(Ref<engine::Dictionary> list) {
    if (!list) return;
    Ref<Array> rooms(list->array("rooms"));
    if (!rooms) rooms = Array::create();
    now_.list = list;
    now_.pages.came(list->intValue("page"));
    now_.lastScreen = lastScreenOf(list->intValue("totalRoom"));
    const Ref<Array> kept = now_.kept;
    auto shown = Array::create();
    for (std::size_t i = 0; i < kept->count() && i < kRoomsPerScreen; ++i) shown->add(kept->at(i));
    std::size_t taken = 0;
    for (; taken < rooms->count() && shown->count() < kRoomsPerScreen; ++taken)
        shown->add(rooms->at(taken));
    now_.shown = shown;
    // With 2 rooms kept and 9 arriving, seven are placed and the count is 11, so the last two
    // wait. The count uses the array's size because keptCount may be negative.
    keep(*rooms, taken, static_cast<int>(kept->count() + rooms->count()));
}

void RoomListScreens::pageFailed() {
    // Without a page awaited, a failure must not undo a screen that was made from kept rooms.
    if (!now_.pages.awaiting() || before_.empty()) return;
    now_ = before_.back();
    before_.pop_back();
}

void RoomListScreens::restart() {
    before_.clear();
    now_ = Screen{};
}

bool RoomListScreens::previous() {
    if (now_.number <= 1 || before_.empty()) return false;
    now_ = before_.back();
    before_.pop_back();
    return true;
}

}  // namespace game
