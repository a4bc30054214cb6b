// The manager-room list as the hub opens it, on the practice server's rooms: the list page
// shown, its cards and buttons, and the room list's windows.
#pragma once

#include <string>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/core/Clock.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/rooms/ManagerRoomCard.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "game/compete/rooms/RoomListPage.h"

namespace compete_test {

class RoomsTest : public CompeteTest {
  protected:
    void TearDown() override {
        engine::testclock::release();
        CompeteTest::TearDown();
    }
    static game::RoomListPage* list() { return game::RoomListPage::curRoomListPage(); }
    // Taps the hub's manager-match picture and waits for the first list.
    game::RoomListPage* openRooms() {
        tap(hub->getControlByName("managermatch"));
        EXPECT_TRUE(until([] { return list() && list()->getRootDict(); }));
        return list();
    }
    static game::ManagerRoomInfoPanel* room() {
        return game::ManagerRoomInfoPanel::curManagerRoomInfoPanel();
    }
    // The room's window of that layout is open and its room has come.
    bool roomShown(std::string_view layout) const {
        return room() && window(layout) && window(layout)->getPage() == room() &&
               room()->getRootDict() && room()->getRootDict()->has("roomTeams");
    }
    // Closes the room's window as its close button does, without leaving the room.
    void leaveRoomWindow() {
        if (room()) room()->close(true);
        EXPECT_TRUE(until([] { return room() == nullptr; }));
        EXPECT_TRUE(until([] { return list() && list()->getRootDict(); }));
    }
    engine::Control* control(int tag) const {
        return list() ? dynamic_cast<engine::Control*>(list()->getChildByTag(tag)) : nullptr;
    }
    engine::Control* named(std::string_view name) const {
        return list() ? dynamic_cast<engine::Control*>(list()->getControlByName(name)) : nullptr;
    }
    // The names of the rooms the visible cards show, in card order.
    std::vector<std::string> shownRooms() const {
        std::vector<std::string> names;
        if (!list()) return names;
        const std::vector<engine::Ref<engine::Node>> cards = list()->children();
        for (const auto& child : cards)
            if (auto* card = dynamic_cast<game::ManagerRoomCard*>(child.get());
                card && card->isVisible() && card->getDict())
                names.push_back(card->getDict()->text("roomName"));
        return names;
    }
    // A shown text that holds the words.
    engine::Node* containing(std::string_view words) const {
        return findFirst([&](engine::Node* node) {
            engine::NodeReport report;
            node->report(report);
            return node->isVisible() && report.text &&
                   report.text->find(words) != std::string::npos;
        });
    }
    std::string rootText(std::string_view key) const {
        return list() && list()->getRootDict() ? list()->getRootDict()->text(key) : "";
    }
};

}  // namespace compete_test
