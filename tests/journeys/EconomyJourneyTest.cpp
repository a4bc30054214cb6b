// A day at the club: the player signs in on the calendar that comes up with the hub, takes a
// mission reward, and finds both still done after logging out and in again.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/attendance.h"
#include "protocol/ids/missions.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class EconomyJourney : public ClientJourney {
  protected:
    // The whole journey is one day at the club, however long it takes and whenever it runs.
    const support::FrozenDay day_{{2026, 4, 30}};
    void logInToTheSignIn() {
        logIn();
        ASSERT_TRUE(until([&] { return window("activity_signin") != nullptr; }))
            << "the day's sign-in comes up with the hub";
    }
    bool openMissions() {
        return tap(hub()->getControlByName("mission", hub()->getControlByName("dock"))) &&
               until([&] { return window("task") && shows("主线任务"); });
    }
};

TEST_F(EconomyJourney, SignInAndAMissionRewardStayDoneAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kServer));
    logInToTheSignIn();
    ASSERT_TRUE(tap("签 到"));
    ASSERT_TRUE(until([&] { return shows("今日已签到"); }));
    EXPECT_EQ(server->count(msg::AttendanceAttend), 1u);
    shot("signed_in");
    ASSERT_TRUE(closeTheSignIn());

    ASSERT_TRUE(openMissions());
    ASSERT_TRUE(until([&] { return shows("领取奖励"); })) << "the waiting reward is chosen";
    ASSERT_TRUE(tap("领取奖励"));
    ASSERT_TRUE(until([&] { return server->count(msg::RewardMission) == 1; }));
    ASSERT_TRUE(until([&] { return shows("在阵容中为首发换上一名新球员。"); }))
        << "the next reward waiting is chosen";
    shot("mission_reward_taken");
    ASSERT_TRUE(tap(window("task")->getCloseButton()));

    logOut();
    logInToTheSignIn();
    EXPECT_TRUE(until([&] { return shows("今日已签到"); })) << "still signed in for the day";
    ASSERT_TRUE(closeTheSignIn());
    ASSERT_TRUE(openMissions());
    EXPECT_TRUE(until([&] { return shows("已领取"); }))
        << "the main mission shows its reward taken";
    EXPECT_EQ(server->count(msg::RewardMission), 1u);
}

}  // namespace
}  // namespace journeys
