// The elite instances from the mode picker, against the practice server: an instance and its
// teams, paging, a fight and its report, the sweep from its set-up through its progress to
// the claim, the reset, and the refusals each shown once.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/controls/ControlButton.h"
#include "engine/core/Clock.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/elite/EliteInstancePanel.h"
#include "game/compete/picker/PickcardView.h"
#include "protocol/ids/elite.h"
#include "support/SceneSearch.h"
#include "ui/page/SoonMessage.h"

namespace compete_test {
namespace {

using game::EliteInstancePanel;
using namespace std::chrono_literals;

// Drives the elite instance pages through their buttons and checks both what reaches the practice
// server and what the player then sees. A test opens the hub, the picker and the instance page
// with openInstances, and the sweep tests go on through startSweep. Requests are counted before an
// action and awaited as that count plus the new ones, so earlier traffic cannot satisfy a wait.
// Time starts at this fixed moment and moves when a test advances it, which makes exact countdown
// texts possible.
constexpr auto kStart = std::chrono::seconds(1'767'000'000);

class EliteInstanceTest : public CompeteTest {
  protected:
    void SetUp() override {
        CompeteTest::SetUp();
        engine::testclock::freeze(engine::WallTime(kStart));
    }
    // Real time comes back after the fixture is gone, so nothing it takes down sees the clock
    // jump.
    void TearDown() override {
        CompeteTest::TearDown();
        engine::testclock::release();
    }
    // Through the hub's arena button and the picker's elite card.
    EliteInstancePanel* openInstances() {
        hub->onArena(nullptr);
        auto* picker = dynamic_cast<game::PickcardView*>(page("pickcard_common"));
        if (!picker) return nullptr;
        tap(picker->getChildByTag(game::PickcardView::kEliteButton));
        auto* instances = dynamic_cast<EliteInstancePanel*>(page("elitefuben_main"));
        // Returns once a team's name is on screen, so callers may look for cards at once. This is
        // an EXPECT because gtest's ASSERT macros work only in functions that return void; callers
        // check the returned page instead.
        if (instances) EXPECT_TRUE(until([&] { return findText("碧湖飞燕"); }));
        frames(2);
        return instances;
    }
    // Labels and buttons on screen that show the text.
    int countText(std::string_view text) const {
        int count = 0;
        // A std::function, so that the walk can call itself by name. A hidden node ends the walk
        // of its whole branch, which keeps texts on hidden parts out of the count.
        const std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (!node->isVisible()) return;
            count += support::showsText(node, text);
            for (const auto& child : node->children()) walk(child.get());
        };
        walk(scene.get());
        return count;
    }
    // Toasts on screen that show the text.
    int toastsOf(std::string_view text) const {
        int count = 0;
        const std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (dynamic_cast<ui::SoonMessage*>(node))
                count += support::findFirst(node, [&](engine::Node* n) {
                             return support::showsText(n, text);
                         }) != nullptr;
            for (const auto& child : node->children()) walk(child.get());
        };
        walk(scene.get());
        return count;
    }
    // The button of the team card that shows the name.
    engine::Control* fightButtonOf(std::string_view team) const {
        // Goes from the name to its parent, taken as the card, and searches only below it, since
        // several cards have the same button text. It gives null when the name is not shown or the
        // match is not a control.
        engine::Node* name = findText(team);
        engine::Node* card = name ? name->parent() : nullptr;
        return card ? dynamic_cast<engine::Control*>(support::findFirst(
                          card, [](engine::Node* n) { return support::showsText(n, "挑 战"); }))
                    : nullptr;
    }
    void confirm() {
        // The question may take some frames to open, so its button is awaited before the tap.
        ASSERT_TRUE(until([&] { return button("确 定"); }));
        tap(button("确 定"));
    }
    // A field of the latest request with this id. If none was sent, the "(none)" makes the
    // comparison fail readably instead of following a null pointer.
    std::string sent(int id, const char* field) const {
        const auto body = lastBody(id);
        return body ? body->text(field) : "(none)";
    }
    // Waits for the text, while findText and countText look once at the present state.
    bool shows(std::string_view text) {
        return until([&] { return findText(text) != nullptr; });
    }
    // Ends with the progress window open and its first team running. One EliteAutoInfo request has
    // been sent by then, which is why the tests wait for the second when they expect a reload.
    void startSweep() {
        tap(button("扫 荡"));
        ASSERT_TRUE(until([&] { return window(EliteInstancePanel::kSetUpLayout); }));
        ASSERT_TRUE(shows("3 支"));
        tap(button("开始扫荡"));
        ASSERT_TRUE(arrived(msg::EliteTrain));
        ASSERT_TRUE(until([&] { return window(EliteInstancePanel::kProgressLayout); }));
        ASSERT_TRUE(arrived(msg::EliteAutoInfo));
        ASSERT_TRUE(shows("正在扫荡 青岚猎豹..."));
    }
};

TEST_F(EliteInstanceTest, TheInstanceShowsItsTeamsAndATapShowsATeamsRewards) {
    EliteInstancePanel* instances = openInstances();
    ASSERT_TRUE(instances);
    EXPECT_EQ(sent(msg::EliteList, "eliteId"), "0") << "the server chooses the first";
    EXPECT_TRUE(findText("第1章  新秀试炼"));
    EXPECT_TRUE(findText("已击败 3/5"));
    EXPECT_TRUE(findText("3 支"));
    // Three beaten teams at 600 seconds each make the half hour.
    EXPECT_TRUE(findText("00:30:00"));
    // The three labels account for all five teams: three beaten, one next and one still locked.
    EXPECT_EQ(countText("已击败"), 3);
    EXPECT_EQ(countText("下一个对手"), 1);
    EXPECT_EQ(countText("未解锁"), 1);
    EXPECT_TRUE(fightButtonOf("碧湖飞燕")->isEnabled());
    EXPECT_FALSE(fightButtonOf("苍山巨熊")->isEnabled());
    ASSERT_EQ(instances->getRewardList()->count(), 5u);

    tap(findText("赤城野牛"));
    EXPECT_TRUE(shows("初级训练卡\nD级球星卡\n"));
    EXPECT_TRUE(findText("综合能力 1240"));
    shot("elitefuben_main");
}

TEST_F(EliteInstanceTest, PagingGoesFromTheFirstInstanceToTheLastAndNoFurther) {
    EliteInstancePanel* instances = openInstances();
    ASSERT_TRUE(instances);
    const std::size_t asked = server->count(msg::EliteList);
    // Calls the handler itself, so the page's own limit is tested whatever state the button is in.
    // The frames after it leave time for a request that must not come.
    instances->loadPreviousPage(button("上一章"));
    frames(5);
    EXPECT_EQ(server->count(msg::EliteList), asked) << "nothing before the first";
    engine::Control* next = button("下一章");
    tap(next);
    EXPECT_FALSE(next->isEnabled()) << "waits for its instance";
    ASSERT_TRUE(arrived(msg::EliteList, asked + 1));
    EXPECT_EQ(sent(msg::EliteList, "eliteId"), "2");
    ASSERT_TRUE(shows("第2章  城市联赛"));
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(findText("东港怒涛"));
    // Only the first of the five teams can be fought in a new instance.
    EXPECT_EQ(countText("未解锁"), 4);

    // The page asks for the next instance but is answered with the seventh. It takes its place
    // from the reply, which brings the test to the last one without paging through the rest.
    server->reply(msg::EliteList, R"({"eliteId": 7, "teams": [{"teamId": 10071, "state": 0}]})");
    tap(next);
    ASSERT_TRUE(shows("第7章  巅峰之战"));
    const std::size_t atTheLast = server->count(msg::EliteList);
    // The last page's button is disabled, so the handler is called directly to show that it stops
    // there too.
    instances->loadNextPage(next);
    frames(5);
    EXPECT_EQ(server->count(msg::EliteList), atTheLast) << "nothing after the last";
    EXPECT_FALSE(next->isEnabled()) << "the last instance has no next";
}

// Next, then previous before the next instance has come: the step back goes from the
// instance on its way, so the page lands where it was.
TEST_F(EliteInstanceTest, NextThenPreviousBeforeTheAnswerLandsWhereThePageWas) {
    EliteInstancePanel* instances = openInstances();
    ASSERT_TRUE(instances);
    tap(button("下一章"));
    ASSERT_TRUE(shows("第2章  城市联赛"));
    // Holds back the server's answers until the flag is set, so both taps fall before the third
    // instance arrives.
    const auto answer = holdAnswers(msg::EliteList);
    const std::size_t asked = server->count(msg::EliteList);
    tap(button("下一章"));
    ASSERT_TRUE(server->waitFor(msg::EliteList, asked + 1));
    tap(button("上一章"));

    *answer = true;
    ASSERT_TRUE(arrived(msg::EliteList, asked + 2));
    // Requests are indexed from zero, so the one at the earlier count is the first sent since: the
    // step forward to 3.
    EXPECT_EQ(server->received(msg::EliteList)[asked].fields->text("eliteId"), "3");
    EXPECT_EQ(sent(msg::EliteList, "eliteId"), "2") << "back from the third, not the second";
    // The answer for 3 may be shown first, so the wait is for the page to settle on 2.
    EXPECT_TRUE(until([&] { return instances->getRootDict()->text("eliteId") == "2"; }));
    frames(5);
    EXPECT_TRUE(findText("第2章  城市联赛"));
    server->setResponder(nullptr);
}

TEST_F(EliteInstanceTest, AFightSendsItsTeamPlaysItsReportAndTheTeamIsBeaten) {
    ASSERT_TRUE(openInstances());
    const std::size_t asked = server->count(msg::EliteList);
    tap(fightButtonOf("碧湖飞燕"));
    ASSERT_TRUE(arrived(msg::EliteFight));
    EXPECT_EQ(sent(msg::EliteFight, "eliteId"), "1");
    EXPECT_EQ(sent(msg::EliteFight, "teamId"), "10014");
    ASSERT_TRUE(until([&] { return !reports.reports.empty(); }));
    EXPECT_NE(reports.reports.front().find("10014"), std::string::npos) << "against that team";
    // Two reloads are expected, and the state checked next is the one after both.
    ASSERT_TRUE(arrived(msg::EliteList, asked + 2)) << "after the fight and after its reward";
    ASSERT_TRUE(shows("已击败 4/5"));
    // The beaten team cannot be fought again today, and its defeat opens the one behind it.
    EXPECT_EQ(countText("今日已挑战"), 1);
    EXPECT_FALSE(fightButtonOf("碧湖飞燕")->isEnabled());
    EXPECT_TRUE(fightButtonOf("苍山巨熊")->isEnabled());
}

TEST_F(EliteInstanceTest, RefusalsShowTheirTextOnceAndLeaveTheButtonsUsable) {
    ASSERT_TRUE(openInstances());
    // The body is empty, so the text shown is chosen by the code alone.
    server->reply(msg::EliteFight, "{}", 30509);
    engine::Control* fight = fightButtonOf("碧湖飞燕");
    tap(fight);
    ASSERT_TRUE(shows("今日副本已全部打完，您可以通过重置继续挑战"));
    EXPECT_TRUE(fight->isEnabled());

    server->reply(msg::EliteTrain, "{}", 30504);
    tap(button("扫 荡"));
    ASSERT_TRUE(until([&] { return button("开始扫荡"); }));
    tap(button("开始扫荡"));
    ASSERT_TRUE(shows("您在该关卡中没有可扫荡的副本"));
    // Gives a second toast time to appear before they are counted.
    frames(5);
    EXPECT_EQ(toastsOf("您在该关卡中没有可扫荡的副本"), 1) << "the set-up's own, not again";
    EXPECT_TRUE(button("开始扫荡")->isEnabled());
    EXPECT_TRUE(window(EliteInstancePanel::kSetUpLayout));
}

TEST_F(EliteInstanceTest, ASweepFinishedAtOnceIsClaimedForItsRewards) {
    ASSERT_TRUE(openInstances());
    startSweep();
    EXPECT_EQ(sent(msg::EliteTrain, "eliteId"), "1");
    EXPECT_FALSE(window(EliteInstancePanel::kSetUpLayout));
    ASSERT_TRUE(shows("正在扫荡 青岚猎豹..."));
    EXPECT_TRUE(findText("00:30:00"));
    EXPECT_TRUE(findText("立即完成需 6 球券"));
    // Nothing has been swept yet, so there is nothing to claim.
    EXPECT_FALSE(button("领取奖励")->isEnabled());
    shot("elitefuben_saodang_2");

    tap(button("立即完成"));
    ASSERT_TRUE(until([&] { return findText("立即完成需要6球券，确定吗？"); }));
    confirm();
    ASSERT_TRUE(arrived(msg::EliteTrainQuick));
    ASSERT_TRUE(arrived(msg::EliteAutoInfo, 2)) << "the page reloads";
    ASSERT_TRUE(shows("扫荡已完成"));
    // All three teams now have their end mark, so no line is left running.
    EXPECT_TRUE(
        findText("正在扫荡 青岚猎豹...\n已完成\n正在扫荡 白沙海鸥...\n已完成\n"
                 "正在扫荡 赤城野牛...\n已完成\n"));
    EXPECT_FALSE(button("立即完成"));

    const std::size_t asked = server->count(msg::EliteList);
    tap(button("领取奖励"));
    ASSERT_TRUE(arrived(msg::EliteAutoGetReward));
    EXPECT_EQ(sent(msg::EliteAutoGetReward, "eliteId"), "1");
    ASSERT_TRUE(shows("您获得了初级训练卡"));
    EXPECT_FALSE(window(EliteInstancePanel::kProgressLayout));
    ASSERT_TRUE(arrived(msg::EliteList, asked + 1));
    // The claim reloads the instance, where the three swept teams count as fought today.
    ASSERT_TRUE(until([&] { return countText("今日已挑战") == 3; }));
}

TEST_F(EliteInstanceTest, AStoppedSweepKeepsTheTeamsSweptAndARunningOneOpensByItself) {
    ASSERT_TRUE(openInstances());
    startSweep();
    // At 600 seconds a team, 650 finishes the first and leaves the second 50 seconds in. Stopping
    // then keeps the first team's reward and drops the second from the log.
    engine::testclock::advance(650s);
    tap(button("停止扫荡"));
    confirm();
    ASSERT_TRUE(arrived(msg::EliteTrainEnd));
    ASSERT_TRUE(arrived(msg::EliteAutoInfo, 2));
    ASSERT_TRUE(shows("正在扫荡 青岚猎豹...\n已完成\n"));
    EXPECT_TRUE(button("领取奖励")->isEnabled());

    // Opened again, the unclaimed sweep shows itself, once.
    scene->removeAllChildren();
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openInstances());
    ASSERT_TRUE(until([&] { return window(EliteInstancePanel::kProgressLayout); }));
    ASSERT_TRUE(shows("正在扫荡 青岚猎豹...\n已完成\n"));
    // From here on the sweep is still unclaimed, but paging away and back must not open its window
    // again.
    window(EliteInstancePanel::kProgressLayout)->close(false);
    tap(button("下一章"));
    ASSERT_TRUE(shows("第2章  城市联赛"));
    tap(button("上一章"));
    ASSERT_TRUE(shows("第1章  新秀试炼"));
    frames(10);
    EXPECT_FALSE(window(EliteInstancePanel::kProgressLayout));
    // With a sweep waiting to be claimed, the button leads to its progress, not to a new set-up.
    tap(button("扫 荡"));
    EXPECT_TRUE(until([&] { return window(EliteInstancePanel::kProgressLayout); }));
}

TEST_F(EliteInstanceTest, AResetAsksItsPriceAndFreesTheTeamsAgain) {
    ASSERT_TRUE(openInstances());
    // A fight first, so that the reset has a team marked as fought today to free.
    tap(fightButtonOf("碧湖飞燕"));
    ASSERT_TRUE(until([&] { return countText("今日已挑战") == 1; }));
    const std::size_t asked = server->count(msg::EliteList);
    tap(button("重 置"));
    ASSERT_TRUE(until([&] { return findText("重置需要200球券，确定重置本章吗？"); }));
    confirm();
    ASSERT_TRUE(arrived(msg::EliteReset));
    EXPECT_EQ(sent(msg::EliteReset, "eliteId"), "1");
    ASSERT_TRUE(arrived(msg::EliteList, asked + 1)) << "the button reloads the instance";
    // One reset is now counted. It clears today's marks but keeps the four teams beaten, including
    // the one just won.
    ASSERT_TRUE(shows("1 次"));
    EXPECT_EQ(countText("今日已挑战"), 0);
    EXPECT_EQ(countText("已击败"), 4);

    server->reply(msg::EliteReset, "{}", 12009);
    tap(button("重 置"));
    // The price went from 200 to 400 after the first reset, so the second question shows that the
    // page uses the new count.
    ASSERT_TRUE(until([&] { return findText("重置需要400球券，确定重置本章吗？"); }));
    confirm();
    ASSERT_TRUE(shows("您的球券不足，请补充"));
    EXPECT_TRUE(button("重 置")->isEnabled());
}

}  // namespace
}  // namespace compete_test
