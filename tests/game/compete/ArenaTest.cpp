// The arena's two tabs as the mode picker opens them: the standing, the challengers and the
// log, the cool-down's price, the fight refusals, the rules and the ranking.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/CompeteWindows.h"
#include "game/compete/arena/ArenaPanel.h"
#include "game/compete/arena/ArenaRankPanel.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/battle_report.h"
#include "support/MessageJson.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/TabPanel.h"

namespace compete_test {
namespace {

using game::ArenaPanel;

// Fixture for the arena page: openArena brings it up filled, and askedToClear taps the clear
// button and reads back the price asked. Tests that need another login reply must set it before
// openArena.
class ArenaTest : public CompeteTest {
  protected:
    void TearDown() override {
        // Some tests freeze the clock; it is released after each test, before the base tears down,
        // so no frozen time reaches the next one.
        engine::testclock::release();
        CompeteTest::TearDown();
    }
    // Waits for both a challenger's name and a log line's replay button, which come with different
    // replies, so that callers can read either at once. It returns a value, so it can only use
    // EXPECT; callers assert on the pointer.
    ArenaPanel* openArena() {
        game::openArenaWindow();
        auto* arena = dynamic_cast<ArenaPanel*>(page("arena_main"));
        EXPECT_TRUE(arena);
        if (arena) EXPECT_TRUE(until([&] { return findText("赤岩猛犸") && findText("回放"); }));
        return arena;
    }
    // Taps the clear button and answers the alert's words, or "" when none came.
    std::string askedToClear() {
        engine::Control* clear = button("清除冷却");
        // A missing button fails the test here, as the "" returned for it would otherwise read as
        // no alert.
        EXPECT_TRUE(clear);
        if (!clear) return "";
        tap(clear);
        // Gives the alert time to open before it is looked for.
        frames(2);
        auto* alert = dynamic_cast<ui::AlertPanel*>(findFirst(
            [](engine::Node* node) { return dynamic_cast<ui::AlertPanel*>(node) != nullptr; }));
        if (!alert) return "";
        std::string words;
        // The callback returns false for every node, so the search goes on to the end and the last
        // text with the ticket unit wins. It is not limited to the alert's own nodes.
        findFirst([&](engine::Node* node) {
            engine::NodeReport report;
            node->report(report);
            if (report.text && report.text->find("券") != std::string::npos) words = *report.text;
            return false;
        });
        return words;
    }
};

TEST_F(ArenaTest, ShowsTheStandingTheChallengersAndTheLogNewestFirst) {
    // Counted before the page opens, so that the wait below needs a request made by this page and
    // not an earlier one.
    const std::size_t log = server->count(msg::ArenaGetReport);
    ArenaPanel* arena = openArena();
    ASSERT_TRUE(arena);
    EXPECT_TRUE(arrived(msg::ArenaGetChallenger));
    EXPECT_TRUE(arrived(msg::ArenaAwardList));
    ASSERT_TRUE(arrived(msg::ArenaGetReport, log + 1));
    EXPECT_EQ(lastBody(msg::ArenaGetReport)->text("type"), "1");
    EXPECT_TRUE(findText("竞技场 3 级"));
    EXPECT_TRUE(findText("126"));
    EXPECT_TRUE(findText("Lv.63    综合能力 1320"));
    EXPECT_TRUE(findText("比赛中"));
    EXPECT_TRUE(findText("每日奖励 5/5 场"));
    engine::Array* reports = arena->getRootDict()->array("reports");
    ASSERT_TRUE(reports && reports->count() == 3);
    // Row 0 has the largest time and row 2 the smallest, which is the newest-first order.
    EXPECT_EQ(reports->dictAt(0)->text("addTime"), "1767000300");
    EXPECT_EQ(reports->dictAt(2)->text("addTime"), "1766999000");
    EXPECT_EQ(arena->getRootDict()->dict("1")->text("awardPoint"), "180");
    shot("arena_main");
}

// The price is one ticket for each minute begun: 61 seconds cost 2, while 60 and 59 cost 1.
TEST_F(ArenaTest, ClearingTheCoolDownAsksForItsPriceFirst) {
    // With a running clock, 61 seconds could drop to 60 before the tap and the price from 2 to 1.
    engine::testclock::freeze(engine::wallClock());
    for (const auto& [left, words] : {std::pair{61, "需要2券"}, {60, "需要1券"}, {59, "需要1券"}}) {
        SCOPED_TRACE(left);
        server->reply(msg::ArenaLogin, R"({"my": [{"arenaLevel": 3}], "buffers": [{"overTime": )" +
                                           std::to_string(left) + "}]}");
        ASSERT_TRUE(openArena());
        EXPECT_NE(askedToClear().find(words), std::string::npos);
        // The next round needs a fresh login with its own reply, so the scene is emptied and the
        // hub opened again.
        scene->removeAllChildren();
        ASSERT_TRUE(openHub());
    }
    // With no time left the button brings no alert and sends no request.
    server->reply(msg::ArenaLogin, R"({"buffers": [{"overTime": 0}]})");
    ASSERT_TRUE(openArena());
    EXPECT_EQ(askedToClear(), "");
    EXPECT_EQ(server->count(msg::ArenaRemovecd), 0u);
}

// 90 seconds are two minutes begun, so 2 tickets. Once the removal is confirmed, a further tap
// neither asks a price nor sends a second request.
TEST_F(ArenaTest, AClearedCoolDownCostsNothingMore) {
    engine::testclock::freeze(engine::wallClock());
    server->reply(msg::ArenaLogin, R"({"buffers": [{"overTime": 90}]})");
    ASSERT_TRUE(openArena());
    ASSERT_NE(askedToClear().find("需要2券"), std::string::npos);
    tap(button("确 定"));
    ASSERT_TRUE(arrived(msg::ArenaRemovecd));
    EXPECT_EQ(lastBody(msg::ArenaRemovecd)->text("type"), "1");
    // The request's arrival at the server is not yet its effect on the page, so the reply gets
    // some frames to be handled.
    frames(10);
    EXPECT_EQ(askedToClear(), "");
    EXPECT_EQ(server->count(msg::ArenaRemovecd), 1u);
}

// A fight brings a new cool-down: the button prices the one the page shows.
TEST_F(ArenaTest, AfterAFightTheNewCoolDownIsPriced) {
    engine::testclock::freeze(engine::wallClock());
    server->reply(msg::ArenaLogin, R"({"buffers": [{"overTime": 30}]})");
    ArenaPanel* arena = openArena();
    ASSERT_TRUE(arena);
    ASSERT_GT(
        server->push(msg::PushArenaReport, R"({"buffers": [{"overTime": 600}], "status": "1"})"),
        0);
    // The clock stands still, so the pushed value reads exactly 600: ten minutes on the page and
    // 10 tickets in the alert. Pricing the 30 seconds from the login would give 1.
    ASSERT_TRUE(until([&] { return arena->coolDownLeft() == 600; }));
    frames(2);
    EXPECT_TRUE(findText("00:10:00"));
    EXPECT_NE(askedToClear().find("需要10券"), std::string::npos);
}

TEST_F(ArenaTest, ARefusedFightSaysWhy) {
    const std::pair<int, const char*> cases[] = {{1, "对方正在比赛中, 请过一会儿再挑战"},
                                                 {7, "竞技场比赛CD中，请稍后再战"}};
    ASSERT_TRUE(openArena());
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        const std::string words = expected;
        // Taken anew for each case, so that the second one waits for its own request and is not
        // satisfied by the first.
        const std::size_t before = server->count(msg::ArenaFight);
        server->reply(msg::ArenaFight, "", static_cast<uint16_t>(code));
        tap(button("挑战"));
        ASSERT_TRUE(arrived(msg::ArenaFight, before + 1));
        EXPECT_EQ(lastBody(msg::ArenaFight)->text("objectId"), "2101");
        EXPECT_TRUE(until([&] {
            // Matches part of a text, as the reason may stand inside a longer one. The two reasons
            // differ, so the first message still on screen cannot pass for the second.
            return findFirst([&words](engine::Node* node) {
                engine::NodeReport report;
                node->report(report);
                return report.text && report.text->find(words) != std::string::npos;
            });
        }));
    }
}

TEST_F(ArenaTest, TheRulesListEachRankBandOfTheManagersLevel) {
    ArenaPanel* arena = openArena();
    ASSERT_TRUE(arena);
    tap(button("奖励规则"));
    ASSERT_TRUE(until([&] { return findText("竞技场 3 级 奖励规则"); }));
    EXPECT_TRUE(findText("金卡球员"));
    EXPECT_TRUE(findText("第4-10名"));
    engine::Array* rules = arena->getRootDict()->array("rules");
    // Checking the count with the first and last ids shows that the list is whole and in order at
    // both ends.
    ASSERT_TRUE(rules && rules->count() == 8);
    EXPECT_EQ(rules->dictAt(0)->text("rankId"), "30000001");
    EXPECT_EQ(rules->dictAt(7)->text("rankId"), "30009001");
    shot("arena_rule");
    // Closing the arena page must leave no rules window behind.
    arena->close(true);
    frames(2);
    EXPECT_FALSE(window("arena_rule"));
}

TEST_F(ArenaTest, TheRankingShowsTheChosenLevel) {
    ASSERT_TRUE(openArena());
    auto* tabs = dynamic_cast<ui::TabPanel*>(window("arena_main"));
    // Tabs count from 0, so this is the second one, the ranking.
    ASSERT_TRUE(tabs && tabs->selectTab(1));
    ASSERT_TRUE(arrived(msg::ArenaListRank));
    ASSERT_TRUE(until([&] { return findText("天穹之翼"); }));
    EXPECT_EQ(lastBody(msg::ArenaListRank)->text("level"), "1");
    // The page asks twice as it opens (its default segment, then its data); both answered.
    auto* shown = tabs->getPage();
    // Without this wait, a late request from the page's opening could raise the count and pass for
    // the one the tap sends.
    ASSERT_TRUE(until([&] { return !shown->requestsInFlight().busy(msg::ArenaListRank); }));
    const std::size_t before = server->count(msg::ArenaListRank);
    tap(button("三级"));
    ASSERT_TRUE(arrived(msg::ArenaListRank, before + 1));
    EXPECT_EQ(lastBody(msg::ArenaListRank)->text("level"), "3");
    EXPECT_EQ(lastBody(msg::ArenaListRank)->text("rangeMax"), "50");
    auto* rank = dynamic_cast<game::ArenaRankPanel*>(tabs->getPage());
    ASSERT_TRUE(rank);
    // The panel's own level and the level in the merged data must agree; the first alone could
    // change without the reply having been taken in.
    EXPECT_EQ(rank->getLevel(), 3);
    EXPECT_EQ(rank->getRootDict()->text("level"), "3");
    frames(5);
    shot("arena_rank");
}

// The log's own sorting does not stand in for the page base: a layout that lists the log
// among its required replies gets it merged like any other.
TEST_F(ArenaTest, TheFightLogReplyGoesOnToThePageBase) {
    ArenaPanel* arena = openArena();
    ASSERT_TRUE(arena && arena->getRequiredMessages());
    arena->getRequiredMessages()->addText(std::to_string(msg::ArenaGetReport));
    // The rows come oldest first, 100 before 120, so finding 120 at the front shows the sorting,
    // while reportPage in the root shows the merge by the page base.
    const auto reply = support::messageJson(
        R"({"report": [{"addTime": "100"}, {"addTime": "120"}], "reportPage": "2"})");
    // The reply is handed straight to the page with result 0, so nothing has to be waited for.
    arena->Callback(msg::ArenaGetReport, reply, 0);
    engine::Dictionary* root = arena->getRootDict();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text("reportPage"), "2");
    engine::Array* reports = root->array("reports");
    ASSERT_TRUE(reports && reports->count() == 2);
    EXPECT_EQ(reports->dictAt(0)->text("addTime"), "120");
}

TEST_F(ArenaTest, ALogLineReplaysItsMatch) {
    ASSERT_TRUE(openArena());
    tap(button("回放"));
    ASSERT_TRUE(arrived(msg::BattleReport));
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportType"), "400");
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportName"), "arena-2101-1");
    // The server having the request does not mean the reply was handled, so wait until the report
    // has been passed on.
    ASSERT_TRUE(until([&] { return !reports.reports.empty(); }));
    EXPECT_NE(reports.reports.front().find("Report"), std::string::npos);
}

}  // namespace
}  // namespace compete_test
