// The training camp as a player meets it: from the hub's club button to the 集训 tab, a
// player put in a cell for a day, and the training still running after logging out and in,
// until he is taken out again.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "protocol/ids/training.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class TrainCampJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2026, 4, 30}};
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        settle();
    }
    void openTheCamp() {
        ASSERT_TRUE(tap(named("team")));
        ASSERT_TRUE(tap("集训"));
        ASSERT_TRUE(until([&] { return window("team_train") && shows("陈子航"); }));
        settle();
    }
};

TEST_F(TrainCampJourney, ATrainingStartedIsStillRunningAfterLoggingOutAndIn) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInToTheHub();
    openTheCamp();
    EXPECT_TRUE(shows("0/3"));
    ASSERT_TRUE(tap("陈子航"));
    ASSERT_TRUE(until([&] { return shows("18600/18910"); })) << "his experience, asked on a tap";
    ASSERT_TRUE(tap("24小时"));
    EXPECT_TRUE(shows("420"));
    ASSERT_TRUE(tap("开始训练"));
    ASSERT_TRUE(until([&] { return shows("结束训练") && shows("1/3"); }));
    EXPECT_EQ(lastField(msg::StartTrain, "hour"), "24");
    shot("camp_training");
    ASSERT_TRUE(tap(window("team_train")->getCloseButton()));

    logOut();
    logInToTheHub();
    openTheCamp();
    EXPECT_TRUE(until([&] { return shows("1/3") && shows("训练中"); })) << "still in his cell";
    ASSERT_TRUE(tap("陈子航"));
    ASSERT_TRUE(tap("结束训练"));
    ASSERT_TRUE(tap("确 定"));
    EXPECT_TRUE(until([&] { return shows("0/3") && shows("开始训练"); }));
    EXPECT_EQ(lastField(msg::EndTrain, "playerId"), "101");
}

}  // namespace
}  // namespace journeys
