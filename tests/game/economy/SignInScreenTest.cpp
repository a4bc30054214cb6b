// The sign-in window against the practice server: the month, signing in and re-signing,
// an award, a state that comes before the month, and the liveness tab.
#include <gtest/gtest.h>

#include <ctime>

#include "game/economy/EconomyFixture.h"
#include "game/economy/signin/LivenessPage.h"
#include "protocol/MessageIds.h"
#include "support/TextDictionary.h"
#include "ui/widgets/CcbButton.h"

namespace economy_test {
namespace {

std::tm today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The days the practice account signed in before this server ran: each earlier day but
// every fourth.
int signedEarlier() {
    int count = 0;
    for (int day = 1; day < today().tm_mday; ++day) count += day % 4 != 0;
    return count;
}

std::string signedText(int days) {
    return engine::format("本月已签到 %d 天", days);
}

TEST_F(EconomyTest, SigningInForTheDayStaysWhenTheCalendarOpensAgain) {
    ASSERT_TRUE(openHub());
    server->clearReceived();
    game::AttendancePage* page = openSignIn();
    ASSERT_TRUE(page);
    EXPECT_EQ(server->count(msg::SysTime), 1u);
    EXPECT_TRUE(findText(engine::format("%d年%d月", today().tm_year + 1900, today().tm_mon + 1)));
    EXPECT_TRUE(findText(signedText(signedEarlier())));
    EXPECT_TRUE(findText("补签一次 20 券 · 还可补签 3 次"));

    tap(findText("签 到"));
    ASSERT_TRUE(arrived(msg::AttendanceAttend));
    ASSERT_TRUE(until([&] { return findText("今日已签到") != nullptr; }));
    EXPECT_FALSE(findText("签 到"));
    EXPECT_TRUE(findText(signedText(signedEarlier() + 1)));
    const game::AttendanceCalendar& calendar = page->calendar();
    EXPECT_EQ(calendar.dates()
                  ->dictAt(static_cast<std::size_t>(calendar.firstWeekday() + today().tm_mday - 1))
                  ->text("ok"),
              "1");
    std::printf("shot: %s\n", shot("signin_960x640").c_str());

    window("activity_signin")->close(false);
    frames();
    openSignIn();
    EXPECT_TRUE(until([&] { return findText("今日已签到") != nullptr; }));
    EXPECT_FALSE(findText("签 到"));
}

TEST_F(EconomyTest, ReSigningInAndAnAwardEachReloadTheCalendar) {
    ASSERT_TRUE(openHub());
    game::AttendancePage* page = openSignIn();
    ASSERT_TRUE(page);
    const std::size_t asked = server->count(msg::AttendanceInfo);
    tap(findText("补 签"));
    ASSERT_TRUE(arrived(msg::AttendanceReattend));
    if (signedEarlier() < today().tm_mday - 1) {  // an earlier day was left to sign
        ASSERT_TRUE(arrived(msg::AttendanceInfo, asked + 1));
        EXPECT_TRUE(until([&] { return findText("补签一次 20 券 · 还可补签 2 次") != nullptr; }));
        EXPECT_TRUE(findText(signedText(signedEarlier() + 1)));
    } else {
        EXPECT_TRUE(until([&] { return findText("不能补签") != nullptr; }));
    }

    tap(inRowOf("累计签到 5 天", "领取"));
    ASSERT_TRUE(arrived(msg::AttendanceAcceptAward));
    EXPECT_EQ(lastField(msg::AttendanceAcceptAward, "awardId"), "1");
    ASSERT_TRUE(until([&] {
        engine::Array* awards = page->getRootDict()->array("awardList");
        return awards && awards->dictAt(0)->text("itemIcon") == "999999";
    }));
}

// Without a time notice there is no month: a state that comes first is shown as it is,
// and asked for again only once the notice lays the month out.
TEST_F(EconomyTest, AStateBeforeTheMonthIsNotAskedForAgainAndAgain) {
    ASSERT_TRUE(openHub());
    server->answer(msg::SysTime, practice::Answer::silence());
    server->clearReceived();
    game::AttendancePage::NewTab();
    ASSERT_TRUE(arrived(msg::SysTime));
    game::AttendancePage* page = signInPage();
    ASSERT_TRUE(page);
    server->push(msg::AttendanceInfo, R"({"attendanceDate": [1, 2], "leftAttendanceTimes": 3})");
    ASSERT_TRUE(until([&] { return page->getRootDict() != nullptr; }));
    frames(60);
    EXPECT_EQ(server->count(msg::AttendanceInfo), 0u);
    EXPECT_FALSE(page->calendar().hasGrid());

    server->push(msg::SysTimeNotify,
                 engine::format(R"({"time": %lld})", static_cast<long long>(std::time(nullptr))));
    ASSERT_TRUE(arrived(msg::AttendanceInfo));
    ASSERT_TRUE(until([&] { return page->getRootDict()->array("dates") != nullptr; }));
    frames(60);
    EXPECT_EQ(server->count(msg::AttendanceInfo), 1u);
}

TEST_F(EconomyTest, TheLivenessTabTakesARewardAndJumpsToATask) {
    ASSERT_TRUE(openHub());
    openSignIn();
    tap(findText("活跃度"));
    ASSERT_TRUE(arrived(msg::LivenessList));
    ASSERT_TRUE(until([&] { return findText("40/100") != nullptr; }));
    EXPECT_TRUE(findText("球童捕获"));
    EXPECT_FALSE(findText("登录游戏"));  // the second task is never shown
    tap(inRowOf("20 活跃", "领取"));
    ASSERT_TRUE(arrived(msg::LivenessReward));
    EXPECT_EQ(lastField(msg::LivenessReward, "rewardId"), "1");
    ASSERT_TRUE(arrived(msg::LivenessList, 2));
    ASSERT_TRUE(until([&] { return findText("已领取") != nullptr; }));
    std::printf("shot: %s\n", shot("liveness_960x640").c_str());

    tap(findText("每日签到"));  // done already: nothing
    frames(3);
    EXPECT_TRUE(window("activity_active"));
    log.clear();
    tap(findText("选秀签约"));
    frames(3);
    EXPECT_TRUE(logged("\"show_main\" is not built yet"));
    EXPECT_FALSE(window("activity_active"));
}

TEST_F(EconomyTest, EachLivenessTaskJumpsWhereItIsDone) {
    ASSERT_TRUE(openHub());
    struct Case {
        const char* navigation;
        const char* logged;
    };
    for (const Case c : {Case{"10", "\"elite_main\" is not built yet"},
                         {"7", "\"coach_main\" is not built yet"},
                         {"6", "\"team_main\" is not built yet"},
                         {"99", "navigation = 99."}}) {
        openSignIn();
        tap(findText("活跃度"));
        ui::Panel* tabs = window("activity_active");
        auto* page = tabs ? dynamic_cast<game::LivenessPage*>(tabs->getPage()) : nullptr;
        ASSERT_TRUE(page);
        auto task = ui::CcbButton::create();
        task->setDictValue(support::textDictionary({{"navigation", c.navigation}}));
        log.clear();
        page->btn_OpenPanel(task);
        frames(2);
        EXPECT_TRUE(logged(c.logged)) << c.navigation;
        EXPECT_FALSE(window("activity_active")) << c.navigation;
    }
    openSignIn();
    tap(findText("活跃度"));
    auto* page = dynamic_cast<game::LivenessPage*>(window("activity_active")->getPage());
    auto guildWar = ui::CcbButton::create();
    guildWar->setDictValue(support::textDictionary({{"navigation", "13"}}));
    const std::size_t asked = server->count(msg::GuildCraftCheck);
    page->btn_OpenPanel(guildWar);
    EXPECT_TRUE(arrived(msg::GuildCraftCheck, asked + 1)) << "the hub asks for the guild war";
}

}  // namespace
}  // namespace economy_test
