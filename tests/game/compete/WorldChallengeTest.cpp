// The world challenge from the hub: its stage, a fight and its report, the training picker
// and a training from start to stop.
#include <gtest/gtest.h>

#include "game/compete/CompeteFixture.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/challenge.h"

namespace compete_test {
namespace {

using game::WorldChallengePanel;

// Plays the world challenge against the scripted server. A test sets the stamina or replaces a
// reply, opens the stage from the hub and taps its buttons, then checks the request that went out,
// the texts shown and the shared data. Unless a test replaces the list, the stage opened is the
// third, with club 8 next to fight. Finished reports end up in the fixture's host, where the tests
// read them.
class WorldChallengeTest : public CompeteTest {
  protected:
    WorldChallengePanel* openStage() {
        hub->onWorldChallenge(nullptr);
        auto* stage = dynamic_cast<WorldChallengePanel*>(page("world_challenge"));
        EXPECT_TRUE(stage);
        // The wait ends once the list has filled the page, so it needs a reply that holds this
        // club. A test with an empty list has to open the window itself.
        if (stage) EXPECT_TRUE(until([&] { return findText("南湾怒鲨"); }));
        frames(2);
        return stage;
    }
    // Writes to the shared manager information, so it takes effect for whatever reads the stamina
    // afterwards. Tests call it before opening the stage.
    void setStamina(int stamina) {
        game::StaticGameData::sharedInstance()->getManagerInfo()->setInt("stamina", stamina);
    }
};

TEST_F(WorldChallengeTest, ShowsTheNextClubThenTheBeatenOnes) {
    WorldChallengePanel* stage = openStage();
    ASSERT_TRUE(stage);
    EXPECT_EQ(WorldChallengePanel::curWorldChallengePanel(), stage);
    EXPECT_EQ(stage->getStageId(), 3);
    EXPECT_TRUE(findText("第3关  全国大赛"));
    EXPECT_TRUE(findText("金城雄狮"));
    EXPECT_FALSE(findText("青崖仙鹤"));  // behind the next club
    EXPECT_TRUE(findText("已击败 1 支球队"));
    EXPECT_TRUE(findText("剩余训练 6 次"));
    EXPECT_TRUE(findText("阵地战"));  // the shown club's tactics by name
    EXPECT_TRUE(findText("全场紧逼"));
    // The page shows tactic names while the table still holds the code, so naming them left the
    // shared row alone.
    EXPECT_EQ(game::JsonData::curDataJson()->dictionary("team_npc")->dict("8")->text("offTactic"),
              "2");
    shot("world_challenge");
}

TEST_F(WorldChallengeTest, StagesGoBackAndForwardOnceTheirClubsAreBeaten) {
    WorldChallengePanel* stage = openStage();
    ASSERT_TRUE(stage);
    // Opening the stage has already asked for the list, so later requests are counted from here.
    const std::size_t before = server->count(msg::ChallengeList);
    stage->loadNextStage(nullptr);  // two clubs of this stage are still to beat
    // A refused step shows only as a request that never comes, hence a few frames of waiting
    // before the count is compared.
    frames(5);
    EXPECT_EQ(server->count(msg::ChallengeList), before);
    tap(button("上一关"));
    ASSERT_TRUE(arrived(msg::ChallengeList, before + 1));
    EXPECT_EQ(lastBody(msg::ChallengeList)->text("challengeId"), "2");
    ASSERT_TRUE(until([&] { return findText("第2关  省级联赛") && findText("黑山棕熊"); }));
    EXPECT_EQ(stage->getStageId(), 2);
    tap(button("下一关"));
    ASSERT_TRUE(arrived(msg::ChallengeList, before + 2));
    EXPECT_EQ(lastBody(msg::ChallengeList)->text("challengeId"), "3");
    ASSERT_TRUE(until([&] { return stage->getStageId() == 3; }));
}

TEST_F(WorldChallengeTest, AFightSendsTheChosenClubAndItsReportIsPlayed) {
    // Set before the stage opens; one fight costs 1, so 119 is expected once the report has been
    // handed on.
    setStamina(120);
    ASSERT_TRUE(openStage());
    tap(button("出 战"));
    ASSERT_TRUE(arrived(msg::ChallengeFight));
    // Nothing was picked by hand: club 8 is the one shown because it is the first not yet beaten.
    EXPECT_EQ(lastBody(msg::ChallengeFight)->text("teamId"), "8");
    EXPECT_EQ(lastBody(msg::ChallengeFight)->text("challengeId"), "3");
    ASSERT_TRUE(until([&] { return !reports.reports.empty(); }));
    EXPECT_EQ(game::StaticGameData::sharedInstance()->getManagerInfo()->intValue("stamina"), 119);
    EXPECT_TRUE(button("出 战")->isEnabled());
}

// A fight still being played on the server is joined where it stands.
TEST_F(WorldChallengeTest, ARunningFightIsWatchedFromWhereItStands) {
    // Both replies go in before the stage opens. A fight end still ahead of now turns the fight
    // button into the watch button. From there the report information names the report, and the
    // battle report is then requested under that type and name.
    server->reply(msg::ChallengeList, R"({"challengeId": 3, "challengeFightEndTime": "@now+300",
        "challengeTeams": [{"teamId": 7, "isPass": 1}, {"teamId": 8, "isPass": 0}]})");
    server->reply(msg::AutoReportInfo, R"({"reportInfo": [{"type": 1, "endTime": 0,
        "reportUrl": "world-8"}]})");
    ASSERT_TRUE(openStage());
    tap(button("观看比赛"));
    ASSERT_TRUE(arrived(msg::AutoReportInfo));
    ASSERT_TRUE(arrived(msg::BattleReport));
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportType"), "1");
    EXPECT_EQ(lastBody(msg::BattleReport)->text("reportName"), "world-8");
    ASSERT_TRUE(until([&] { return !reports.reports.empty(); }));
    // A start of 0 would play the report from its beginning; anything above it joins the fight
    // part way.
    EXPECT_GT(reports.starts.front(), 0);
}

TEST_F(WorldChallengeTest, WithNoClubToFightTheButtonStaysUsable) {
    server->reply(msg::ChallengeList, R"({"challengeId": 3, "challengeTeams": []})");
    // Opened directly because openStage() waits for a club name that an empty list never brings.
    hub->onWorldChallenge(nullptr);
    ASSERT_TRUE(arrived(msg::ChallengeList));
    frames(10);
    engine::Control* fight = button("出 战");
    ASSERT_TRUE(fight);
    tap(fight);
    frames(5);
    EXPECT_TRUE(fight->isEnabled());
    // With no club there is no id to send, so the tap must end without a request and without
    // leaving the button disabled.
    EXPECT_EQ(server->count(msg::ChallengeFight), 0u);
}

TEST_F(WorldChallengeTest, ThePickerKeepsTheCountWithinTheStamina) {
    setStamina(3);
    WorldChallengePanel* stage = openStage();
    ASSERT_TRUE(stage);
    tap(button("训 练"));
    ASSERT_TRUE(stage->getTrainingView() && stage->getTrainingView()->isVisible());
    // The picker starts at the most the stamina allows. Three trainings at ten minutes each make
    // 00:30:00, and one makes 00:10:00.
    EXPECT_TRUE(findText("3次"));
    EXPECT_TRUE(findText("00:30:00"));
    stage->increaseTrainTimes(nullptr);
    EXPECT_EQ(stage->getTrainCount(), 3);
    // Four steps down from 3 would reach -1, but the count stops at 1.
    for (int i = 0; i < 4; ++i) stage->decreaseTrainTimes(nullptr);
    EXPECT_EQ(stage->getTrainCount(), 1);
    EXPECT_TRUE(findText("1次"));
    EXPECT_TRUE(findText("00:10:00"));
    shot("world_train_times");
    stage->increaseTrainTimesToMax(nullptr);
    EXPECT_EQ(stage->getTrainCount(), 3);
}

// The fight and training buttons give way while a training runs, and come back after.
TEST_F(WorldChallengeTest, ATrainingRunsAndStops) {
    setStamina(2);
    WorldChallengePanel* stage = openStage();
    ASSERT_TRUE(stage);
    tap(button("训 练"));
    // Replaced before the start button is tapped, since the page loads its list again after the
    // training request and must then find the training running.
    server->reply(msg::ChallengeList,
                  R"({"challengeId": 3, "challengeTeams": [{"teamId": 7, "isPass": 1},
                      {"teamId": 8, "isPass": 0}], "training": 1, "challengeTrainTeamId": 8,
                      "allTrainNums": 10, "trainNums": 2, "needTime": 1200})");
    tap(button("开始训练"));
    ASSERT_TRUE(arrived(msg::ChallengeTrain));
    // The count was left at the picker's own choice, which is the whole stamina of 2.
    EXPECT_EQ(lastBody(msg::ChallengeTrain)->text("num"), "2");
    EXPECT_EQ(lastBody(msg::ChallengeTrain)->text("teamId"), "8");
    ASSERT_TRUE(until([&] { return findText("停止训练"); }));
    EXPECT_FALSE(stage->getChildByTag(WorldChallengePanel::kActionBar)->isVisible());
    engine::Array* logs = stage->getRootDict()->array("logs");
    ASSERT_TRUE(logs && logs->count() >= 2);
    // Two matches done for 50 points means 25 each, and the match under way is 2 + 1 = 3.
    EXPECT_EQ(logs->dictAt(0)->text("text"), "获得训练点50");
    EXPECT_EQ(logs->dictAt(1)->text("text"), "正在进行第3场...");
    frames(3);
    EXPECT_TRUE(findText("获得训练点50"));

    shot("world_challenge_training");
    // A training's match earns its points into the log.
    ASSERT_GT(server->push(msg::PushChallengeFightReward, R"({"rewardTrainPoint": 25})"), 0);
    ASSERT_TRUE(until([&] { return findText("获得训练点25"); }));

    // Once more the reply changes before the tap: the list loaded after stopping has no training,
    // which brings the buttons back and drops the log.
    server->reply(msg::ChallengeList,
                  R"({"challengeId": 3, "challengeTeams": [{"teamId": 7, "isPass": 1},
                      {"teamId": 8, "isPass": 0}], "training": 0})");
    tap(button("停止训练"));
    ASSERT_TRUE(arrived(msg::ChallengeTrainEnd));
    ASSERT_TRUE(
        until([&] { return stage->getChildByTag(WorldChallengePanel::kActionBar)->isVisible(); }));
    EXPECT_FALSE(stage->getRootDict()->array("logs"));
}

}  // namespace
}  // namespace compete_test
