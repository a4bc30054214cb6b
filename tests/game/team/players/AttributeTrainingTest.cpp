// Training's prices and request on small dictionaries, and the limits a chosen player gets
// from his template and his excitation.
#include "game/team/players/AttributeTraining.h"

#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "game/data/PlayerDetail.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;
using support::textDictionary;

TEST(AttributeTraining, APointCostsByTheValueItRaisesAndTheGrade) {
    struct Case {
        int value, grade, price;
    };
    // The price depends on the value before the point is added, so 49 still pays the low bracket
    // and 50 the next. The base prices are 6, 12, 16, 24 and 32, stepping at 50, 100, 150 and 200.
    // Grades 5, 6, 7 and 8 multiply them by 2, 3, 4 and 8; for example 150 at grade 7 is 24 x 4 =
    // 96. The other grades tried here, 0 and 9 included, pay the base.
    for (Case c : {Case{49, 4, 6},
                   {50, 4, 12},
                   {99, 1, 12},
                   {100, 5, 32},
                   {149, 6, 48},
                   {150, 7, 96},
                   {200, 8, 256},
                   {0, 9, 6},
                   {320, 0, 32}})
        EXPECT_EQ(game::nextPointCost(c.value, c.grade), c.price)
            << c.value << " grade " << c.grade;
}

TEST(AttributeTraining, ARunOfPointsIsPricedBracketByBracket) {
    // Arguments are the number of points, the starting value and the grade. Ten points from 45
    // raise 45 to 49 at 6 each and 50 to 54 at 12 each, 90 in all.
    EXPECT_EQ(game::trainPointCost(10, 45, 1), 5 * 6 + 5 * 12);
    // The same 90, times 3 for grade 6.
    EXPECT_EQ(game::trainPointCost(10, 45, 6), 270);
    // From 40 the run covers 40 to 49, 50 to 99 and 100 to 119, so a whole bracket lies inside it.
    EXPECT_EQ(game::trainPointCost(80, 40, 1), 10 * 6 + 50 * 12 + 20 * 16);
    EXPECT_EQ(game::trainPointCost(3, 199, 1), 24 + 32 + 32) << "into the open bracket";
    EXPECT_EQ(game::trainPointCost(0, 45, 8), 0);
    EXPECT_EQ(game::trainPointCost(-4, 45, 8), 0) << "a row already past its maximum";
    // One by one, the run costs what its points cost.
    int64_t byPoints = 0;
    // The values 30 to 229 cross all four bracket edges, so an error of one at any edge would make
    // the two sums differ.
    for (int v = 30; v < 230; ++v) byPoints += game::nextPointCost(v, 7);
    EXPECT_EQ(game::trainPointCost(200, 30, 7), byPoints);
}

// The save sends each attribute's new total in type order, additions made where missing.
TEST(AttributeTraining, TheSaveSendsTotalsInTypeOrder) {
    auto player = textDictionary({{"playerId", "7"}, {"shotInside", "60"}, {"vertical", "90"}});
    // This first call also creates the player's addition dictionary with zeros, which is why the
    // additions can be set only after it.
    auto nodes = game::enchantInfo(*player)->array(game::kTrainingNodesKey);
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->count(), 18u);
    EXPECT_EQ(player->dict("addition")->text("dunk"), "0");
    player->dict("addition")->setText("shotInside", "5");
    player->dict("addition")->setText("vertical", "2");
    // The nodes are built from the values at the time of the call, so they are asked for again: 60
    // + 5 = 65 and 90 + 2 = 92. A node's type is its index plus one.
    nodes = game::enchantInfo(*player)->array(game::kTrainingNodesKey);
    EXPECT_EQ(nodes->dictAt(0)->intValue("type"), 1);
    EXPECT_EQ(nodes->dictAt(0)->intValue("num"), 65);
    EXPECT_EQ(nodes->dictAt(17)->intValue("type"), 18);
    EXPECT_EQ(nodes->dictAt(17)->intValue("num"), 92);
    EXPECT_EQ(nodes->dictAt(6)->intValue("num"), 0) << "dunk: nothing saved, nothing added";
}

TEST(AttributeTraining, ThePlayersLimitsComeFromHisTemplateAndExcitation) {
    auto row = textDictionary({{"shotInside", "91"},
                               {"vertical", "120"},
                               {"maxComprehensive", "333"},
                               {"playerDesc", "PG"}});
    auto table = Dictionary::create();
    table->set("12", row);
    auto player = textDictionary({{"npcId", "12"}, {"exciting", "55"}});
    // An empty dictionary left in place would read as a limit of 0 for every attribute, so loading
    // has to replace it.
    player->set("current_max", Dictionary::create());  // stale, from an earlier excitation
    ASSERT_TRUE(game::loadLimitsForPlayer(*player, table));
    EXPECT_EQ(player->dict("current_max")->intValue("shotInside"), 50) << "50.05 rounds to 50";
    // 120 x 55 / 100 is exactly 66, so this one does not depend on rounding.
    EXPECT_EQ(player->dict("current_max")->intValue("vertical"), 66);
    EXPECT_EQ(player->dict("max")->intValue("shotInside"), 91);
    EXPECT_EQ(player->text("limit_comprehensive"), "183") << "333 x 55 / 100, truncated";
    EXPECT_EQ(player->text("playerDesc"), "PG");
    ASSERT_TRUE(game::nodesAtCurrentMax(*player));
    EXPECT_EQ(game::nodesAtCurrentMax(*player)->dictAt(17)->intValue("num"), 66);

    // Loading again recomputes from the template's 120 and not from the 66 stored before, so
    // limits can rise again.
    player->setText("exciting", "100");
    game::loadLimitsForPlayer(*player, table);
    EXPECT_EQ(player->dict("current_max")->intValue("vertical"), 120) << "at 100, the limit";

    // The table has no row 99. A failed load must leave no current_max behind, because the nodes
    // below are made from it.
    auto stranger = textDictionary({{"npcId", "99"}, {"exciting", "55"}});
    EXPECT_FALSE(game::loadLimitsForPlayer(*stranger, table));
    EXPECT_FALSE(stranger->has("current_max"));
    EXPECT_FALSE(game::nodesAtCurrentMax(*stranger)) << "no limits: nothing to send";
}

}  // namespace
