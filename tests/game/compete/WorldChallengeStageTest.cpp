// What the world challenge shows of a stage, worked out from its reply and the tables.
#include <gtest/gtest.h>

#include "game/compete/arena/ArenaRules.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/compete/world/WorldChallengeStage.h"
#include "game/data/StaticGameData.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;

// One entry of a reply's team list; passed is 1 for a beaten team and 0 for one still to beat.
Ref<Dictionary> team(int id, int passed) {
    auto entry = Dictionary::create();
    entry->setInt("teamId", id);
    entry->setInt("isPass", passed);
    return entry;
}

// The tables a stage is worked out from, with four teams that share the same figures. The
// manager's level is the one thing a test varies, through stage().
struct Tables {
    Ref<Dictionary> teamNpc = Dictionary::create(), tactics = Dictionary::create();
    Tables() {
        for (int id = 1; id <= 4; ++id) {
            // The limit of 30 is what the levels 30 and 29 in the tests fall on either side of.
            // Tactic 99 has no row in the tactics table, which shows what happens to an unknown
            // code.
            auto npc = support::textDictionary({{"levelLimit", "30"},
                                                {"rewardTrainPoint", "15"},
                                                {"offTactic", "1"},
                                                {"defTactic", "7"},
                                                {"offTactic2", "2"},
                                                {"defTactic2", "99"}});
            teamNpc->set(std::to_string(id), npc);
        }
        tactics->set("1", support::textDictionary({{"nameCn", "快攻"}}));
        tactics->set("2", support::textDictionary({{"nameCn", "传切配合"}}));
        tactics->set("7", support::textDictionary({{"nameCn", "人盯人防守"}}));
    }
    game::StageTables stage(int level) const { return {teamNpc, tactics, nullptr, level}; }
};

TEST(WorldChallengeStage, ShowsTheNextTeamThenThePassedOnesLatestFirst) {
    Tables tables;
    // Ten trainings with four done leave 6, and four done at 15 points each give the 60 points
    // expected below.
    auto reply = support::textDictionary({{"allTrainNums", "10"},
                                          {"trainNums", "4"},
                                          {"challengeTrainTeamId", "3"},
                                          {"training", "1"}});
    auto teams = engine::Array::create();
    for (const auto& [id, passed] : {std::pair{1, 1}, {2, 1}, {3, 0}, {4, 0}})
        teams->add(team(id, passed));
    reply->set("challengeTeams", teams);

    // Besides returning its summary, the call writes its results into the reply. The teams to show
    // go under a key of their own, "teams". From 1 and 2 beaten, 3 and 4 not, it makes 3, 2, 1:
    // team 4 stays out until 3 is beaten.
    const game::StageTeams result = game::decorateStage(*reply, tables.stage(30));

    EXPECT_EQ(result.passed, 2);
    EXPECT_FALSE(result.allPassed);
    engine::Array* shown = reply->array("teams");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->count(), 3u);
    EXPECT_EQ(shown->dictAt(0)->text("teamId"), "3");
    EXPECT_EQ(shown->dictAt(1)->text("teamId"), "2");
    EXPECT_EQ(shown->dictAt(2)->text("teamId"), "1");
    EXPECT_EQ(shown->dictAt(0)->text("can_attack"), "1");
    EXPECT_EQ(shown->dictAt(1)->text("can_attack"), "0");  // beaten already
    // The second flag stays on for a beaten team, so it follows the level gate and not whether the
    // team has been passed.
    EXPECT_EQ(shown->dictAt(1)->text("can_attack2"), "1");
    EXPECT_EQ(reply->text("passed"), "2");
    EXPECT_EQ(reply->text("leftTrainNums"), "6");
    EXPECT_EQ(reply->text("currentTrainPoints"), "60");
}

TEST(WorldChallengeStage, BelowTheLevelGateNoTeamCanBeAttacked) {
    Tables tables;
    auto reply = Dictionary::create();
    auto teams = engine::Array::create();
    teams->add(team(1, 0));
    reply->set("challengeTeams", teams);
    // Level 29 is one short of the limit. Even the next unbeaten team is closed, and here both
    // flags are off.
    game::decorateStage(*reply, tables.stage(29));
    EXPECT_EQ(reply->array("teams")->dictAt(0)->text("can_attack"), "0");
    EXPECT_EQ(reply->array("teams")->dictAt(0)->text("can_attack2"), "0");
}

TEST(WorldChallengeStage, AnEmptyStageIsNotAllPassed) {
    Tables tables;
    auto reply = Dictionary::create();
    // With no teams at all, "every team is passed" would hold trivially, so the empty list needs
    // its own answer.
    reply->set("challengeTeams", engine::Array::create());
    EXPECT_FALSE(game::decorateStage(*reply, tables.stage(30)).allPassed);
}

// The team table is shared with the replay and the manager rooms: names go on a copy.
TEST(WorldChallengeStage, NamesTacticsOnACopyOfTheSharedTeam) {
    Tables tables;
    Ref<Dictionary> detail = game::npcTeamDetail(tables.stage(30), 1);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->text("offTactic"), "快攻");
    EXPECT_EQ(detail->text("defTactic"), "人盯人防守");
    EXPECT_EQ(detail->text("offTactic2"), "传切配合");
    EXPECT_EQ(detail->text("defTactic2"), "99");  // no such tactic: the code stays
    // The shared row still holds the code after the lookup. Had the name been written into it, a
    // later lookup by code would fail.
    EXPECT_EQ(tables.teamNpc->dict("1")->text("offTactic"), "1");
    // An id without a row gives null, which callers must check.
    EXPECT_FALSE(game::npcTeamDetail(tables.stage(30), 42));
}

TEST(WorldChallengeStage, TheLogAddsThePointsEarnedSinceTheLastLine) {
    auto logs = engine::Array::create();
    int logged = 2;
    // Two of the four finished matches are already logged, so the new ones earn (4 - 2) x 15 = 30
    // points. The line after that names the match under way, 4 + 1 = 5. The counter is passed by
    // reference and moves up to 4, which keeps the same matches from being paid into the log
    // twice.
    game::logTraining(*logs, 15, 4, logged);
    ASSERT_EQ(logs->count(), 2u);
    EXPECT_EQ(logs->dictAt(0)->text("text"), "获得训练点30");
    EXPECT_EQ(logs->dictAt(1)->text("text"), "正在进行第5场...");
    EXPECT_EQ(logged, 4);
    game::logTraining(*logs, 15, 4, logged);  // nothing new earned
    // With 4 - 4 = 0 new matches the call adds one line instead of two.
    EXPECT_EQ(logs->count(), 3u);
}

TEST(ArenaRules, AStartedMinuteCounts) {
    // Seconds are rounded up to whole minutes, one ticket each: 61 s costs 2 and 1 s still costs
    // 1. A cooldown that has run out, or a negative rest, costs nothing.
    for (const auto& [left, tickets] :
         {std::pair{61LL, 2}, {60LL, 1}, {59LL, 1}, {1LL, 1}, {0LL, 0}, {-5LL, 0}})
        EXPECT_EQ(game::clearCoolDownTickets(left), tickets) << left << " s";
}

TEST(ArenaRules, OneLinePerRankBandOfTheLevel) {
    auto table = Dictionary::create();
    // One row is enough: the other seven lines must still appear, each with its key.
    table->set("30000011", support::textDictionary({{"awardMoney", "90000"}}));
    Ref<engine::Array> lines = game::arenaRuleLines(3, table);
    // A key is the level times 10,000,000 plus the first rank of the band, so level 3 and rank 11
    // give 30000011. The key is a plain number without padding, which is why level 0 leaves just
    // "9001" below.
    const char* keys[] = {"30000001", "30000002", "30000003", "30000004",
                          "30000011", "30000101", "30001001", "30009001"};
    ASSERT_EQ(lines->count(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(lines->dictAt(i)->text("rankId"), keys[i]);
    EXPECT_EQ(lines->dictAt(4)->text("awardMoney"), "90000");
    EXPECT_EQ(game::arenaRuleLines(0, table)->dictAt(7)->text("rankId"), "9001");
    EXPECT_TRUE(game::arenaRuleLines(3, nullptr)->empty());
}

// A fight's cost comes off the cached stamina, never below nothing, whatever the figures a
// reply gave either side.
TEST(WorldChallengeStamina, ACostComesOffTheStaminaNeverBelowNothing) {
    // The cases sit at the edges of a 32-bit integer. Taking 1 from the lowest value, or negating
    // the lowest cost, would overflow in 32 bits. A negative cost must not add stamina either: 5
    // less -3 stays 5 and does not become 8.
    struct Case {
        const char* stamina;
        int cost;
        int64_t left;
    } cases[] = {
        {"10", 1, 9},
        {"1", 3, 0},
        {"-2147483648", 1, 0},
        {"2147483647", 1, 2147483646},
        {"5", -2147483647 - 1, 5},
        {"5", -3, 5},
    };
    auto* data = game::StaticGameData::sharedInstance();
    for (const auto& c : cases) {
        data->setManagerInfo(support::textDictionary({{"stamina", c.stamina}}));
        game::spendStamina(c.cost);
        EXPECT_EQ(data->getManagerInfo()->int64Value("stamina"), c.left)
            << c.stamina << " - " << c.cost;
    }
    // The data object is shared by the whole process, so the last case's dictionary is taken out
    // again before other tests run.
    data->setManagerInfo(nullptr);
}

}  // namespace
