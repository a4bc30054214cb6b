// The practice server's elite instances for one account: fights beat the teams in order and
// push a report and a reward, each team fights once until a reset, resets cost more each
// time until the tickets or the resets run out, and a sweep runs, finishes or stops and is
// claimed once; another account sees none of it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/elite.h"
#include "support/TextDictionary.h"

namespace {

using namespace std::chrono_literals;
using practice_test::GameClient;
using support::textDictionary;

// Result codes a refused request is answered with; 0 means it was carried out. Some cover two
// cases: kFoughtSinceReset also answers for a team that is not open yet, and kSweepOver answers
// both finishing and stopping a sweep that has already ended.
constexpr uint16_t kFoughtSinceReset = 30507, kAllFought = 30509, kNothingToSweep = 30504,
                   kSweeping = 30502, kNoSweep = 30505, kSweepOver = 30506, kUnclaimed = 30503,
                   kNothingSwept = 30508, kSweepInTheWay = 30510, kTooFewTickets = 12009;

class EliteInstanceServerTest : public practice_test::AccountServerTest {
  protected:
    EliteInstanceServerTest() : AccountServerTest("精英经理") {}
    void SetUp() override {
        // Frozen before the base set-up, so whatever that starts already reads this time. Sweeps
        // are timed, and with a clock that moves only through advance the tests can expect exact
        // seconds and team counts.
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(1'767'000'000)));
        AccountServerTest::SetUp();
    }
    // The frozen time is set through free functions and outlives the fixture, so without the
    // release later tests in the same process would keep it.
    void TearDown() override { engine::testclock::release(); }

    using AccountServerTest::ask;
    // Declaring this overload alone would hide the base one it calls, hence the using line above.
    // A refusal fails the test but does not stop it, because the ASSERT macros cannot be used in a
    // function that returns a value.
    engine::Ref<engine::Dictionary> ask(
        GameClient& client, uint16_t id,
        std::initializer_list<std::pair<const char*, const char*>> fields = {}) {
        uint16_t result = 0;
        auto reply = ask(client, id, result, textDictionary(fields));
        EXPECT_EQ(result, 0) << id;
        return reply;
    }
    uint16_t refusal(GameClient& client, uint16_t id,
                     std::initializer_list<std::pair<const char*, const char*>> fields = {}) {
        return resultOf(client, id, textDictionary(fields));
    }
    uint16_t fight(GameClient& client, const char* team) {
        return refusal(client, msg::EliteFight, {{"eliteId", "1"}, {"teamId", team}});
    }
    // The states of instance 1's teams, in order.
    std::string states(GameClient& client) {
        // One digit a team: 0 is not beaten yet, 2 is beaten before and free to fight again, 1 is
        // fought or swept since the last reset. So 22210 means that the fourth team was just
        // beaten for the first time and the fifth never was.
        const auto list = ask(client, msg::EliteList, {{"eliteId", "1"}});
        std::string shown;
        for (const engine::Dictionary& team : engine::dictionariesOf(list->array("teams")))
            shown += team.text("state");
        return shown;
    }
};

TEST_F(EliteInstanceServerTest, FightsBeatTheTeamsInOrderOnceEachUntilAReset) {
    auto client = loggedIn("qelmor801");
    const auto first = ask(*client, msg::EliteList, {{"eliteId", "0"}});
    EXPECT_EQ(first->text("eliteId"), "1") << "the first instance not yet passed";
    EXPECT_EQ(states(*client), "22200");

    // 10015 waits for 10014 to be beaten. 10014 also shows 0 but can be fought, since the three
    // teams before it are beaten.
    EXPECT_EQ(fight(*client, "10015"), kFoughtSinceReset) << "not yet open";
    EXPECT_EQ(fight(*client, "10014"), 0);
    // readId drops the frames it skips, so both reads succeed only if the report arrives before
    // the reward.
    EXPECT_TRUE(client->readId(msg::BattleReport));
    const auto reward = client->readId(msg::PushEliteFightReward);
    ASSERT_TRUE(reward);
    EXPECT_EQ(practice_test::replyFields(*reward)->text("teamId"), "10014");
    EXPECT_EQ(states(*client), "22210");
    EXPECT_EQ(fight(*client, "10014"), kFoughtSinceReset);
    // The first three were beaten before and count once more; 10015 comes last and was opened by
    // the win over 10014. After it no team is left, and the refusal changes to kAllFought.
    for (const char* team : {"10011", "10012", "10013", "10015"})
        EXPECT_EQ(fight(*client, team), 0);
    EXPECT_EQ(fight(*client, "10012"), kAllFought);
    EXPECT_EQ(ask(*client, msg::EliteList, {{"eliteId", "1"}})->text("isPass"), "1");

    const auto reset = ask(*client, msg::EliteReset, {{"eliteId", "1"}});
    EXPECT_EQ(reset->text("coinNumOfReset"), "200");
    EXPECT_EQ(reset->text("coinNumOfNextReset"), "400");
    // All five teams have now been beaten once, so the reset leaves none at 0.
    EXPECT_EQ(states(*client), "22222");
    // Id 0 asks for the first instance not yet passed, which moves on to 2 and stays there
    // although instance 1 was reset.
    EXPECT_EQ(ask(*client, msg::EliteList, {{"eliteId", "0"}})->text("eliteId"), "2");

    auto again = loggedIn("qelmor801");
    EXPECT_EQ(states(*again), "22222") << "kept for the account";
    EXPECT_EQ(ask(*again, msg::EliteList, {{"eliteId", "1"}})->text("numOfReset"), "1");
    auto other = loggedIn("qelmor802");
    EXPECT_EQ(states(*other), "22200");
}

TEST_F(EliteInstanceServerTest, ResetsCostMoreEachTimeUntilTheTicketsRunOut) {
    auto client = loggedIn("qelmor803");
    // The three resets cost 200 + 400 + 600 = 1200 tickets; with 80 left the account began with
    // 1280. The refused fourth reset must not raise numOfReset.
    for (const char* price : {"200", "400", "600"})
        EXPECT_EQ(ask(*client, msg::EliteReset, {{"eliteId", "3"}})->text("coinNumOfReset"), price);
    EXPECT_EQ(refusal(*client, msg::EliteReset, {{"eliteId", "3"}}), kTooFewTickets) << "80 left";
    EXPECT_EQ(ask(*client, msg::EliteList, {{"eliteId", "3"}})->text("numOfReset"), "3");
}

TEST_F(EliteInstanceServerTest, ASweepRunsTenMinutesATeamAndIsClaimedOnce) {
    auto client = loggedIn("qelmor804");
    EXPECT_EQ(refusal(*client, msg::EliteTrain, {{"eliteId", "2"}}), kNothingToSweep);
    EXPECT_EQ(refusal(*client, msg::EliteAutoGetReward, {{"eliteId", "1"}}), kNoSweep);
    const auto started = ask(*client, msg::EliteTrain, {{"eliteId", "1"}});
    // Only the three teams at state 2 are swept; the two never beaten are left out. The swept
    // teams turn to 1 as soon as the sweep starts, before any time has passed.
    ASSERT_EQ(started->array("eliteTrainIds")->count(), 3u);
    EXPECT_EQ(states(*client), "11100");
    EXPECT_EQ(refusal(*client, msg::EliteTrain, {{"eliteId", "1"}}), kSweeping);
    EXPECT_EQ(fight(*client, "10014"), kSweeping);
    EXPECT_EQ(refusal(*client, msg::EliteReset, {{"eliteId", "1"}}), kSweepInTheWay);
    // A sweep is running but has finished no team, which is a different refusal from kNoSweep,
    // given when there is no sweep at all.
    EXPECT_EQ(refusal(*client, msg::EliteAutoGetReward, {{"eliteId", "1"}}), kNothingSwept);
    const auto list = ask(*client, msg::EliteList, {{"eliteId", "0"}});
    EXPECT_EQ(list->text("fightType"), "1");
    EXPECT_EQ(list->text("fightTeamId"), "10011");

    // 1300 seconds cover two full teams of 600 and 100 seconds of the third, so finishNums is 2
    // and the gift is 4, two for each finished team. The whole sweep lasts 3 * 600 = 1800.
    engine::testclock::advance(1300s);
    const auto info = ask(*client, msg::EliteAutoInfo);
    EXPECT_EQ(info->int64Value("endTime") - info->int64Value("startTime"), 1800);
    EXPECT_EQ(info->text("finishNums"), "2");
    ASSERT_EQ(info->array("rewardGift")->count(), 1u);
    EXPECT_EQ(info->array("rewardGift")->dictAt(0)->text("num"), "4");
    // Finishes the third team at once, with 500 seconds still to run. The clock stays where it is,
    // yet finishNums becomes 3, and a new sweep is refused until this one is claimed.
    EXPECT_EQ(ask(*client, msg::EliteTrainQuick)->text("coinNum"), "2");
    EXPECT_EQ(refusal(*client, msg::EliteTrainQuick), kSweepOver);
    EXPECT_EQ(refusal(*client, msg::EliteTrain, {{"eliteId", "1"}}), kUnclaimed);
    EXPECT_EQ(ask(*client, msg::EliteAutoInfo)->text("finishNums"), "3");

    const auto claimed = ask(*client, msg::EliteAutoGetReward, {{"eliteId", "1"}});
    EXPECT_EQ(claimed->array("rewardGift")->dictAt(0)->text("num"), "6");
    // Claiming removes the sweep, so a second claim finds none and the gift cannot be taken twice.
    EXPECT_EQ(refusal(*client, msg::EliteAutoGetReward, {{"eliteId", "1"}}), kNoSweep);
    EXPECT_EQ(ask(*client, msg::EliteList, {{"eliteId", "1"}})->text("fightType"), "0");
    EXPECT_EQ(states(*client), "11100") << "swept teams wait for a reset";
}

TEST_F(EliteInstanceServerTest, AStoppedSweepFreesTheTeamsItDidNotReach) {
    auto client = loggedIn("qelmor805");
    ask(*client, msg::EliteTrain, {{"eliteId", "1"}});
    // 700 seconds finish one team and leave the second 100 seconds in. Stopping keeps the first at
    // 1 and gives the unfinished second back as 2.
    engine::testclock::advance(700s);
    const auto stopped = ask(*client, msg::EliteTrainEnd);
    EXPECT_EQ(stopped->text("eliteTrainNums"), "1");
    EXPECT_EQ(refusal(*client, msg::EliteTrainEnd), kSweepOver);
    EXPECT_EQ(states(*client), "12200");
    const auto info = ask(*client, msg::EliteAutoInfo);
    EXPECT_EQ(info->text("finishNums"), "1");
    // The end moves back to the last finished team, 600 seconds after the start, and not to the
    // moment of the stop at 700.
    EXPECT_EQ(info->int64Value("endTime") - info->int64Value("startTime"), 600);
    // The claim has to come first, since an unclaimed sweep would block the next one.
    ask(*client, msg::EliteAutoGetReward, {{"eliteId", "1"}});

    ask(*client, msg::EliteTrain, {{"eliteId", "1"}});
    ask(*client, msg::EliteTrainEnd);  // nothing swept yet: nothing left to claim
    // Stopping before the first team is done drops the sweep altogether, so the answer is kNoSweep
    // and not kNothingSwept.
    EXPECT_EQ(refusal(*client, msg::EliteAutoGetReward, {{"eliteId", "1"}}), kNoSweep);
    EXPECT_EQ(states(*client), "12200");
}

}  // namespace
