// The caddy window from the mode picker: its tabs by the caddy state, the free manager's
// caddies, news and log, and the enslaved manager's master, his freedom and the rebuilt
// window.
#include <gtest/gtest.h>

#include "game/compete/caddy/CaddyFixture.h"
#include "game/hub/CoolDownRows.h"
#include "game/hub/LeftCdListPanel.h"
#include "protocol/ids/arena.h"
#include "support/TextDictionary.h"
#include "ui/widgets/CcbButton.h"

namespace compete_test {
namespace {

// Opens the caddy window for managers in different caddy states and checks which first tab it gets
// and what that tab asks for and shows. The state lives in the manager's record but is also
// updated by the server's replies, so a test sets both before opening the window: setManager for
// the record, server->reply for the answers. The later tests then change the state while the
// window is open and follow its rebuilding. This reply keeps the manager enslaved, with state 3.
constexpr const char* kStillEnslaved = R"({"managerName": "练习经理", "level": 62,
    "comprehensive": 1288, "rank": 126, "win": 87, "allPoint": 2400, "allMoney": 186000,
    "againstCount": 132, "enslavedState": 3, "slaveCount": 0, "huntCount": 3})";
// Level 66 and rating 1402 differ from the manager's own 62 and 1288, so a text on screen tells
// whose figures it shows.
constexpr const char* kMaster = R"({"managerId": 2301, "managerName": "黑曜狼王", "icon": "2",
    "level": 66, "comprehensive": 1402, "remainTime": 14400, "isInteract": "0"})";

class CaddyWindowTest : public CaddyTest {
  protected:
    // Sets the record and the replies to the same state. With the record alone at 3, a my-info
    // reply of state 1 would turn the window back into a free manager's. Call it before the window
    // opens.
    void enslave() {
        setManager({{"enslavedState", "3"}});
        server->reply(msg::ArenaShowMaster, kMaster);
        server->reply(msg::ArenaShowMyInfo, kStillEnslaved);
    }
    // Matches words inside a longer text and passes over nodes that report no text.
    bool shows(std::string_view words) const {
        return findFirst([&](engine::Node* node) {
            engine::NodeReport report;
            node->report(report);
            return report.text && report.text->find(words) != std::string::npos;
        });
    }
};

// States 1 and 2 lead with the manager's own caddies and 3 with his master. For 0 and 4 the window
// opens without any tabs, and tabTitle then gives an empty title.
TEST_F(CaddyWindowTest, TheFirstTabFollowsTheCaddyState) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "我的球童"}, {"2", "我的球童"}, {"3", "我的主人"}, {"0", ""}, {"4", ""}};
    server->reply(msg::ArenaShowMyInfo, kStillEnslaved);
    for (const auto& [state, first] : cases) {
        SCOPED_TRACE(state);
        setManager({{"enslavedState", state}});
        game::CaddyTabPanel* tabs = openFromThePicker();
        ASSERT_TRUE(tabs);
        const bool hasTabs = *first != '\0';
        EXPECT_EQ(tabs->getTabItems()->count(), hasTabs ? 4u : 0u);
        EXPECT_EQ(tabTitle(tabs, 0), first);
        const char* targets[] = {"手下败将", "竞争对手", "精英赛仇敌"};
        // The three target tabs keep their titles and order whichever first tab is shown. The loop
        // is skipped when there are no tabs.
        for (int i = 1; hasTabs && i <= 3; ++i) EXPECT_EQ(tabTitle(tabs, i), targets[i - 1]);
        // The window is closed and given two frames to go, so the next state is read from a newly
        // opened one.
        tabs->close(false);
        frames(2);
    }
}

// The hub's cool-down list opens the same window from its capture row.
TEST_F(CaddyWindowTest, TheCoolDownListsCaptureRowOpensTheWindow) {
    const engine::Ref<game::LeftCdListPanel> list = game::LeftCdListPanel::create();
    ASSERT_TRUE(list);
    auto row = ui::CcbButton::create();
    const std::string id = std::to_string(static_cast<int>(game::CoolDownRow::caddyCapture));
    // The row carries just its id, which is all the list needs to pick the window.
    row->setDictValue(support::textDictionary({{"cdId", id.c_str()}}));
    list->onCellSelected(row);
    frames(3);
    ASSERT_TRUE(caddyWindow());
    EXPECT_EQ(tabTitle(caddyWindow(), 0), "我的球童");
}

TEST_F(CaddyWindowTest, AFreeManagerSeesHisCaddiesTheNewsAndTheLog) {
    server->reply(msg::ArenaShowSlave, R"({"slaveList": [
        {"managerId": 2201, "managerName": "蓝湾飞鱼", "icon": "3", "level": 48,
         "comprehensive": 980, "allIncome": 13500, "remainTime": 7200}]})");
    // The count is read before opening, since lantern requests may have been sent earlier; one
    // more must come from the window.
    const std::size_t lanterns = server->count(msg::ArenaGetLantern);
    ASSERT_TRUE(openFromThePicker());
    ASSERT_TRUE(arrived(msg::ArenaShowSlave));
    EXPECT_EQ(lastBody(msg::ArenaShowSlave)->text("master"), manager("managerId"));
    EXPECT_EQ(lastBody(msg::ArenaShowSlave)->text("showType"), "1");
    ASSERT_TRUE(arrived(msg::ArenaGetLantern, lanterns + 1));
    EXPECT_TRUE(until([&] { return findText("蓝湾飞鱼") && findText("累计收益 13500"); }));
    EXPECT_TRUE(until([&] { return findText("黑曜狼王抓获了蓝湾飞鱼"); }));
    EXPECT_TRUE(until([&] { return findText("暂无球童往来"); }));
    shot("caddy_mycaddy");
}

// The master's page needs two replies that both hold a managerName. The manager's own standing
// must fill in around the master without replacing his name.
TEST_F(CaddyWindowTest, TheMasterKeepsHisNameBesideTheManagersOwnStanding) {
    enslave();
    const std::size_t asked = server->count(msg::ArenaShowMyInfo);
    ASSERT_TRUE(openFromThePicker());
    ASSERT_TRUE(arrived(msg::ArenaShowMaster));
    // Two requests are expected after the count taken above: one on opening and one more once the
    // master is known.
    ASSERT_TRUE(arrived(msg::ArenaShowMyInfo, asked + 2)) << "again after the master came";
    ASSERT_TRUE(until([&] { return findText("黑曜狼王") && findText("Lv.66    综合能力 1402"); }));
    // 126 is the rank in the manager's own reply, so his standing is on the page beside the
    // master.
    EXPECT_TRUE(findText("126"));
    // Ten more frames let a late my-info answer be applied, which is when the wrong name would
    // appear.
    frames(10);
    EXPECT_TRUE(findText("黑曜狼王")) << "not covered by the manager's own name";
    EXPECT_EQ(tabTitle(caddyWindow(), 0), "我的主人");
    shot("caddy_mylord");
}

TEST_F(CaddyWindowTest, BoughtFreedomRebuildsTheWindowAsAFreeManagers) {
    enslave();
    // The reply has the price but no state, and my-info goes on answering 3. The free state
    // checked below therefore has to come from the purchase itself.
    server->reply(msg::ArenaFreedom, R"({"ticket": 20})");
    ASSERT_TRUE(openFromThePicker());
    ASSERT_TRUE(until([&] { return findText("赎身") != nullptr; }));
    tap(findText("赎身"));
    frames(2);
    // The first tap opens a question, and the request goes out after this confirmation.
    tap(button("确 定"));
    ASSERT_TRUE(arrived(msg::ArenaFreedom));
    ASSERT_TRUE(until([&] { return tabTitle(caddyWindow(), 0) == "我的球童"; }));
    EXPECT_EQ(manager("enslavedState"), "1");
    EXPECT_EQ(game::StaticGameData::sharedInstance()->getManagerInfo(), hub->getRootDict())
        << "still the one record the hub shows and updates";
    // The 20 in the message is the ticket value of the reply.
    EXPECT_TRUE(until([&] { return shows("赎身成功，花费20券"); }));
}

// The server may say the manager is free before he asks: the window is rebuilt once, on the
// state it stored, and does not come back to the master.
TEST_F(CaddyWindowTest, AFreeStateFromTheServerRebuildsTheWindowOnce) {
    // The record says 3 while my-info answers 1, so the window opens on the master and learns of
    // the freedom from the reply.
    setManager({{"enslavedState", "3"}});
    server->reply(msg::ArenaShowMaster, kMaster);
    server->reply(msg::ArenaShowMyInfo, R"({"enslavedState": 1})");
    ASSERT_TRUE(openFromThePicker());
    ASSERT_TRUE(until([&] { return tabTitle(caddyWindow(), 0) == "我的球童"; }));
    EXPECT_EQ(manager("enslavedState"), "1");
    // Counted after the rebuild: a window that went on rebuilding itself would ask again within
    // the next 30 frames.
    const std::size_t asked = server->count(msg::ArenaShowMyInfo);
    frames(30);
    EXPECT_EQ(server->count(msg::ArenaShowMyInfo), asked);
    EXPECT_EQ(tabTitle(caddyWindow(), 0), "我的球童");
}

}  // namespace
}  // namespace compete_test
