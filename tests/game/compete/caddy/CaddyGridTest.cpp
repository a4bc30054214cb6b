// The caddy slot grid: which slots the level and the VIP level open, how the caddies fill
// them, and what a tap on a slot does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/compete/caddy/CaddyCell.h"
#include "game/compete/caddy/CaddyFixture.h"
#include "game/compete/caddy/CaddyListControl.h"
#include "protocol/ids/arena.h"

namespace compete_test {
namespace {

using game::CaddyListControl;

// Builds a caddy list reply of the given length. Caddy i has the id 2201 + i and the number i in
// his name, so a test can tell from a slot which entry filled it. A count of 0 gives a valid reply
// with an empty list.
std::string caddies(int count) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + std::string(R"({"managerId": )") + std::to_string(2201 + i) +
                R"(, "managerName": "球童)" + std::to_string(i) + R"(", "icon": "1", "level": 40})";
    return R"({"slaveList": [)" + list + "]}";
}

class CaddyGridTest : public CaddyTest {
  protected:
    CaddyListControl* grid() const {
        // Searched afresh on each call, so no pointer outlives a closed window; null while there
        // is no grid on the scene.
        return dynamic_cast<CaddyListControl*>(findFirst(
            [](engine::Node* node) { return dynamic_cast<CaddyListControl*>(node) != nullptr; }));
    }
    // The caddy each slot shows, "" for none.
    std::vector<std::string> shown() const {
        // The result has one entry per slot, filled or not, so tests can compare the whole grid at
        // once and see gaps as well as names.
        std::vector<std::string> names;
        for (int i = 0; i < CaddyListControl::kSlots; ++i) {
            game::CaddyCell* cell = grid() ? grid()->slot(i) : nullptr;
            ui::SubPage* card = cell ? cell->getContent() : nullptr;
            // A card may exist and be hidden or hold no data, so all three conditions have to be
            // met before the slot counts as filled.
            const bool showing = card && card->isVisible() && card->getDictValue();
            names.push_back(showing ? card->getDictValue()->text("managerName") : "");
        }
        return names;
    }
};

TEST_F(CaddyGridTest, TheLevelAndTheVipLevelOpenTheSlots) {
    struct Case {
        const char *level, *vip;
        std::vector<bool> locked;
    };
    // The first five slots open in order as the level rises: one at 29, two at 35, three at 45,
    // all five at 50. The sixth goes by the VIP level, shut at 4 and open at 5, so at level 45 it
    // can be open while the fourth and fifth are still locked.
    const Case cases[] = {
        {"29", "0", {false, true, true, true, true, true}},
        {"35", "4", {false, false, true, true, true, true}},
        {"45", "5", {false, false, false, true, true, false}},
        {"50", "5", {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The levels are set first and a new grid is made for each case, so every grid is built
        // from the values under test.
        setManager({{"level", c.level}, {"vipLevel", c.vip}});
        engine::Ref<CaddyListControl> slots = CaddyListControl::create();
        ASSERT_TRUE(slots);
        for (int i = 0; i < CaddyListControl::kSlots; ++i) {
            ASSERT_TRUE(slots->slot(i));
            EXPECT_EQ(slots->slot(i)->getLocked(), c.locked[std::size_t(i)]) << "slot " << i;
            EXPECT_EQ(slots->slot(i)->tag(), 1000 + i);
        }
    }
}

TEST_F(CaddyGridTest, OneCaddyTooManyTakesTheSixthSlotAndATapOpensHisDetail) {
    // Level 45 opens three slots and VIP level 0 does not open the sixth. The fourth caddy still
    // has to appear somewhere, and he goes to index 5, leaving 3 and 4 empty.
    setManager({{"level", "45"}, {"vipLevel", "0"}});
    server->reply(msg::ArenaShowSlave, caddies(4));
    ASSERT_TRUE(openFromThePicker());
    ASSERT_TRUE(until([&] { return grid() && shown()[0] == "球童0"; }));
    EXPECT_EQ(shown(), (std::vector<std::string>{"球童0", "球童1", "球童2", "", "", "球童3"}));
    shot("caddy_grid_level45");

    // The count covers requests of every kind, so the tap on the empty slot is shown to send
    // nothing at all.
    const std::size_t sent = server->received().size();
    tap(grid()->slot(3));
    frames(3);
    EXPECT_FALSE(shownWindow("caddy_slave_detail")) << "an empty slot opens nothing";
    EXPECT_EQ(server->received().size(), sent);

    tap(grid()->slot(1));
    ASSERT_TRUE(until([&] { return shownWindow("caddy_slave_detail") != nullptr; }));
    // The detail must carry the data of the tapped slot: index 1 is the second caddy, not the
    // first in the list.
    EXPECT_EQ(shownWindow("caddy_slave_detail")->getPage()->getRootDict()->text("managerName"),
              "球童1");
    EXPECT_TRUE(findText("训斥"));
    shot("caddy_slave_detail");
}

TEST_F(CaddyGridTest, FewerCaddiesEmptyTheSlotsNoLongerUsed) {
    // These levels open all six slots, so below an empty slot is empty for want of a caddy and not
    // because it is locked.
    setManager({{"level", "50"}, {"vipLevel", "5"}});
    server->reply(msg::ArenaShowSlave, caddies(6));
    ASSERT_TRUE(openFromThePicker());
    ASSERT_TRUE(until([&] { return grid() && shown()[5] == "球童5"; }));
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"球童0", "球童1", "球童2", "球童3", "球童4", "球童5"}));
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {"球童0", "球童1", "", "", "", ""}}, {0, {"", "", "", "", "", ""}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The window stays open and only its data is loaded again, so slots that showed one of the
        // six caddies have to drop him when the new list is shorter. Going from 2 to 0 also covers
        // a grid that ends up wholly empty.
        server->reply(msg::ArenaShowSlave, caddies(c.first));
        page("caddy_mycaddy")->loadPageData();
        EXPECT_TRUE(until([&] { return shown() == c.second; }));
        for (int i = 0; i < CaddyListControl::kSlots; ++i)
            EXPECT_EQ(grid()->slot(i)->freeHint() != nullptr, c.second[std::size_t(i)].empty())
                << "an open slot without a caddy says it is free: slot " << i;
    }
}

// Scolding and releasing a caddy from his detail bring the page up to date.
TEST_F(CaddyGridTest, ScoldingAndReleasingFromTheDetailReloadTheCaddies) {
    server->reply(msg::ArenaShowSlave, caddies(1));
    ASSERT_TRUE(openFromThePicker());
    for (const char* action : {"训斥", "释放"}) {
        SCOPED_TRACE(action);
        // The second round starts from the grid the first one reloaded, so it has to wait until
        // the caddy is back in his slot.
        ASSERT_TRUE(until([&] { return grid() && shown()[0] == "球童0"; }));
        // Taken anew in each round, because every action causes one more list request.
        const std::size_t lists = server->count(msg::ArenaShowSlave);
        tap(grid()->slot(0));
        ASSERT_TRUE(until([&] { return findText(action) != nullptr; }));
        tap(findText(action));
        frames(2);
        // Confirms only if a question is on screen, so the same loop serves an action that asks
        // first and one that does not.
        if (engine::Node* ok = findText("确 定")) tap(ok);
        ASSERT_TRUE(arrived(msg::ArenaShowSlave, lists + 1));
        EXPECT_TRUE(until([&] { return !shownWindow("caddy_slave_detail"); }));
    }
    // Both bodies are checked before use, because lastBody() gives null for a request that never
    // arrived.
    ASSERT_TRUE(lastBody(msg::ArenaInteract) && lastBody(msg::ArenaFree));
    EXPECT_EQ(lastBody(msg::ArenaInteract)->text("type"), "1");
    // 2201 is the first caddy's id from caddies(). The two requests carry it under different keys,
    // and only the scolding also names the manager as master.
    EXPECT_EQ(lastBody(msg::ArenaInteract)->text("slaveId"), "2201");
    EXPECT_EQ(lastBody(msg::ArenaInteract)->text("masterId"), manager("managerId"));
    EXPECT_EQ(lastBody(msg::ArenaFree)->text("objectId"), "2201");
}

}  // namespace
}  // namespace compete_test
