/*
 * Checks how a report text turns into a MatchReport, from a full report through refused and
 * damaged ones to extreme numbers. A text is refused as a whole when it cannot be parsed or when
 * Report, info or Statistic is missing or of the wrong kind. Most lists inside end with an extra
 * element that is not counted, so the sizes expected here are often one less than the JSON shows;
 * the section scores are an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchFixtures.h"
#include "game/match/ReportReader.h"
#include "support/LogCapture.h"

namespace {

using game::match::MatchReport;
using game::match::ReportReader;
using match_test::eventJson;
using match_test::reportJson;

TEST(ReportReader, ReadsEveryListUpToItsTerminator) {
    // The stamina list ends at its empty object, not at the 0 before it, so [100,50.5,0,{}] gives
    // three values. The second period has no events but still counts as a period.
    const auto report = ReportReader::read(reportJson(
        {{eventJson({{"Y", 1}, {"T", 700}, {"H", 0}, {"P", 11}, {"O", 21}, {"SA", 2}, {"R", 1}}),
          R"({"Y":12,"st":[100,50.5,0,{}]})"},
         {}}));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->timestamp, 1000);
    ASSERT_EQ(report->periods.size(), 2u);
    ASSERT_EQ(report->periods[0].events.size(), 2u);
    EXPECT_TRUE(report->periods[1].events.empty());
    const auto& shot = report->periods[0].events[0];
    EXPECT_EQ(shot.type, 1);
    EXPECT_EQ(shot.clock, 700);
    EXPECT_EQ(shot.player, 11);
    EXPECT_EQ(shot.opponent, 21);
    EXPECT_EQ(shot.scoreLeft, 2);
    EXPECT_EQ(report->periods[0].events[1].stamina, (std::vector<double>{100, 50.5, 0}));
    for (const auto& team : report->teams) {
        EXPECT_EQ(team.players.size(), 5u);
        EXPECT_EQ(team.forms.size(), 2u);
        EXPECT_EQ(team.stats.size(), 5u);
    }
    EXPECT_EQ(report->teams[0].forms[0].starters[game::match::kCentre], 15);
    EXPECT_TRUE(report->teams[0].club.hasBadge);
    EXPECT_FALSE(report->teams[1].club.hasBadge);
    EXPECT_EQ(report->teams[1].club.managerId, 10002);
    EXPECT_EQ(report->teams[0].sectionScores, (std::vector<int>{2, 0}));
}

TEST(ReportReader, RefusesWhatIsNoReportWithALogLine) {
    // The texts go from unparsable ones to a root that is no object, then to Report and info
    // missing or of the wrong kind, and last to a missing Statistic.
    const char* refused[] = {
        "",
        "not json",
        "[1,2]",
        "{\"Report\":[]} trailing",
        R"({"info":{},"Statistic":{}})",
        R"({"Report":{},"info":{},"Statistic":{}})",
        R"({"Report":[],"Statistic":{}})",
        R"({"Report":[],"info":[],"Statistic":{}})",
        R"({"Report":[],"info":{}})",
    };
    for (const char* text : refused) {
        // A fresh capture for each text, so that a line logged for an earlier one cannot satisfy
        // the check.
        support::LogCapture log;
        EXPECT_FALSE(ReportReader::read(text)) << text;
        EXPECT_TRUE(log.contains("match report refused")) << text;
    }
}

// Smaller things missing or of the wrong kind read as 0, blanks or nothing.
TEST(ReportReader, ReadsDamagedPartsAsNothing) {
    // In the first period the text "2" reads as 2, the list [1] as 0, the 7 is skipped without
    // ending the list, and twelve stamina numbers are cut to ten. The second period has data of
    // the wrong kind and stays as an empty period. The third has no data at all and ends the
    // reading, so the event in the fourth is not reached.
    const auto report = ReportReader::read(R"({
        "Report": [{"data": [{"Y": "2", "P": [1], "T": {}, "st": "x"}, 7, {"Y": 4, "st": [1,2,3,4,5,6,7,8,9,10,11,12,{}]}, {}]},
                   {"data": "none"}, {"nodata": 1}, {"data": [{"Y": 1}, {}]}],
        "info": {"managerPlayers": "x", "opponentPlayers": [{"playerId": "9"}, 5, {}],
                 "managerForms": [{"pg": "x"}], "managerInfo": 3,
                 "opponentInfo": {"badge": 7, "teamName": ["x"]}},
        "Statistic": {"managerStats": [], "opponentStats": [{}], "managerSectionScore": [1, "2", null, 3.9]}})");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->timestamp, 0);
    ASSERT_EQ(report->periods.size(), 2u) << "up to the period without data";
    const auto& events = report->periods[0].events;
    ASSERT_EQ(events.size(), 2u) << "an item that is no object is no event";
    EXPECT_EQ(events[0].type, 2);
    EXPECT_EQ(events[0].player, 0);
    EXPECT_TRUE(events[0].stamina.empty());
    EXPECT_EQ(events[1].stamina.size(), 10u) << "ten cards at most";
    EXPECT_TRUE(report->periods[1].events.empty());
    const auto& left = report->teams[0];
    const auto& right = report->teams[1];
    EXPECT_TRUE(left.players.empty());
    EXPECT_TRUE(left.forms.empty()) << "a single element is the terminator";
    EXPECT_FALSE(right.club.hasBadge) << "a badge must be a text";
    EXPECT_EQ(right.club.teamName, "");
    // Unlike an event, a player entry that is no object is not dropped: statistics rows match
    // players by position, and a gap would shift the ones after it.
    ASSERT_EQ(right.players.size(), 2u);
    EXPECT_EQ(right.players[0].playerId, 9);
    EXPECT_EQ(right.players[1].playerId, 0) << "keeps its place for the rows";
    EXPECT_TRUE(right.stats.empty());
    // The text "2" reads as 2, null as 0, and 3.9 loses its fraction; the last element counts too.
    EXPECT_EQ(left.sectionScores, (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(left.sectionScore(9), 0);
}

TEST(ReportReader, SurvivesHostileNumbersAndNesting) {
    // The brackets balance and Report is an array, so the depth of 600 is the one reason left to
    // refuse this text.
    std::string deep(600, '[');
    deep += std::string(600, ']');
    support::LogCapture log;
    EXPECT_FALSE(ReportReader::read(R"({"Report":)" + deep + R"(,"info":{},"Statistic":{}})"));
    // 4294967297 is 2^32 + 1 and keeps 1; -2147483649 is one below the smallest int and wraps to
    // 2147483647. For Y and T no value is expected, just that reading them gets through.
    const auto report = ReportReader::read(reportJson(
        {{R"({"Y":1e300,"T":-1e300,"SA":4294967297,"SB":-2147483649,"st":[1e308,-5,{}]})"}}));
    ASSERT_TRUE(report);
    const auto& e = report->periods[0].events[0];
    EXPECT_EQ(e.scoreLeft, 1) << "numbers keep their low 32 bits";
    EXPECT_EQ(e.scoreRight, 2147483647);
    EXPECT_EQ(e.stamina.size(), 2u);
}

}  // namespace
