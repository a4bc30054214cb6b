/*
 * Checks the statistics page that is worked out from the cached lists of both teams. The tests
 * write the lists as JSON, pass them through detailPage and compare the texts in its rows and in
 * the total1 and total2 lists. They cover the rounding of percentages, the sums, the cache staying
 * as it was, and input that is absent, of the wrong type or very large.
 */
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "game/match/MatchStatistics.h"

namespace {

using engine::Dictionary;
using game::match::MatchStatistics;

// The data cache's statistics as JSON: each list closed by its terminator.
engine::Ref<Dictionary> detail(const char* manager, const char* opponent = "[{}]") {
    // Both arguments are pasted in as raw JSON, so a test can also put something other than a list
    // there, such as the number 3.
    return engine::JsonReader::parseDictionary(std::string("{\"managerStats\":") + manager +
                                               ",\"opponentStats\":" + opponent + "}");
}

// For the first player 3 of 4 gives 75.0 and 2 of 3 gives 66.7. t1 adds the rebounds, 2 + 5 = 7,
// and t2 the points, 3 x 1 + 2 x 2 + 1 x 3 = 10.
TEST(MatchStatistics, RowsShowPercentagesReboundsAndPoints) {
    auto page = MatchStatistics::detailPage(detail(R"([
        {"playerId":1,"name":"甲","shot1PointHit":3,"shot1PointCount":4,"shot2PointHit":2,"shot2PointCount":3,
         "shot3PointHit":1,"shot3PointCount":0,"offenceRebound":2,"defenceRebound":5},
        {"playerId":2,"name":"乙","shot1PointHit":0,"shot1PointCount":6}, {}])"));
    const auto* rows = page->array("managerStats");
    ASSERT_EQ(rows->count(), 2u) << "the terminator is no row";
    const Dictionary* first = rows->dictAt(0);
    EXPECT_EQ(first->text("p1"), "75.0");
    EXPECT_EQ(first->text("p2"), "66.7");
    EXPECT_EQ(first->text("p3"), "0") << "hits without attempts divide by nothing";
    EXPECT_EQ(first->text("t1"), "7");
    EXPECT_EQ(first->text("t2"), "10");
    EXPECT_EQ(first->text("playerId"), "1") << "numbers become texts";
    EXPECT_EQ(first->text("name"), "甲");
    EXPECT_EQ(rows->dictAt(1)->text("p1"), "0");
}

// The average takes percentages cut to whole numbers: 1 of 2 is 50, 2 of 3 is 66, and (50 + 66) /
// 2 = 58.0. The third player's 0 % is left out of the divisor, though the attempt still counts in
// the sum of 6.
TEST(MatchStatistics, TotalsAverageTheWholePercentsOfPlayersAboveOne) {
    auto page = MatchStatistics::detailPage(detail(R"([
        {"playerId":1,"mvp":9,"playTime":30,"shot1PointHit":1,"shot1PointCount":2,"assist":2},
        {"playerId":2,"shot1PointHit":2,"shot1PointCount":3,"assist":3},
        {"playerId":3,"shot1PointHit":0,"shot1PointCount":1}, {}])"));
    const Dictionary* total = page->array("total1")->dictAt(0);
    EXPECT_EQ(total->text("p1"), "58.0") << "50 and 66 over two players";
    EXPECT_EQ(total->text("p2"), "0") << "no player to average over";
    EXPECT_EQ(total->text("shot1PointHit"), "3");
    EXPECT_EQ(total->text("shot1PointCount"), "6");
    EXPECT_EQ(total->text("assist"), "5");
    EXPECT_EQ(total->text("t2"), "3");
    EXPECT_FALSE(total->has("mvp"));
    EXPECT_EQ(total->count(), 18u);
    const Dictionary* opponent = page->array("total2")->dictAt(0);
    EXPECT_EQ(opponent->text("p1"), "0");
    EXPECT_EQ(opponent->text("t2"), "0");
}

TEST(MatchStatistics, OpeningTwiceShowsTheSameAndDamagedDataShowsNothing) {
    auto cached = detail(R"([{"playerId":1,"shot2PointHit":4,"shot2PointCount":8},{}])");
    auto once = MatchStatistics::detailPage(cached);
    auto twice = MatchStatistics::detailPage(cached);
    EXPECT_EQ(once->array("managerStats")->count(), 1u);
    EXPECT_EQ(twice->array("managerStats")->dictAt(0)->text("p2"), "50.0");
    // One row and the terminator: the page drops the terminator from a list of its own, so opening
    // it doesn't change what the next opening reads.
    EXPECT_EQ(cached->array("managerStats")->count(), 2u) << "the cache keeps its lists";

    // No data at all, a number in place of a list, and list entries that aren't rows give a page
    // with no rows and totals of zero.
    for (const auto& damaged :
         {MatchStatistics::detailPage(nullptr), MatchStatistics::detailPage(detail("[]", "3")),
          MatchStatistics::detailPage(detail("[7, \"x\", {}]"))}) {
        EXPECT_EQ(damaged->array("managerStats")->count(), 0u);
        EXPECT_EQ(damaged->array("total2")->dictAt(0)->text("p3"), "0");
    }
    // Twice 2147483647 three-pointers make 6 x 2147483647 = 12884901882 points, more than 32 bits
    // hold, so the products and the sum need a wider type.
    auto huge = MatchStatistics::detailPage(detail(
        R"([{"shot3PointHit":2147483647,"shot3PointCount":1},{"shot3PointHit":2147483647},{}])"));
    EXPECT_EQ(huge->array("total1")->dictAt(0)->text("t2"), "12884901882");
}

}  // namespace
