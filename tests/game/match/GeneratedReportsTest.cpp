#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "MatchFixtures.h"
#include "ReportGenerator.h"
#include "engine/scene/Director.h"
#include "game/match/ReplayEngine.h"
#include "game/match/ReportReader.h"

namespace {

using game::match::kLeft;
using game::match::kRight;
using game::match::MatchReport;
using game::match::ReplayEngine;

int64_t teamPoints(const game::match::TeamReport& team) {
    int64_t sum = 0;
    for (const auto& row : team.stats) sum += row.points();
    return sum;
}

// The score after the last event that carries one.
std::pair<int, int> finalScore(const MatchReport& report) {
    std::pair<int, int> score;
    for (const auto& period : report.periods)
        for (const auto& e : period.events)
            if (e.type == game::match::kFreeThrow || game::match::isAttack(e.type))
                score = {e.scoreLeft, e.scoreRight};
    return score;
}

// Events, scores by period, statistics and the cards' own counts all agree.
TEST(GeneratedReports, ReadBackConsistentForManySeeds) {
    std::set<int> kinds;
    int overtimes = 0;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        const auto text = practice::generateReport(seed);
        ASSERT_LE(text.size(), practice::kReportTextCap) << seed;
        const auto report = game::match::ReportReader::read(text);
        ASSERT_TRUE(report) << seed;
        const auto [left, right] = finalScore(*report);
        EXPECT_NE(left, right) << seed;
        const auto& sections = report->teams[kLeft].sectionScores;
        EXPECT_EQ(std::accumulate(sections.begin(), sections.end(), 0), left) << seed;
        EXPECT_EQ(teamPoints(report->teams[kLeft]), left) << seed;
        EXPECT_EQ(teamPoints(report->teams[kRight]), right) << seed;
        for (const auto& team : report->teams) {
            EXPECT_EQ(team.forms.size(), report->periods.size()) << seed;
            EXPECT_EQ(team.stats.size(), team.players.size()) << seed;
        }
        overtimes += report->periods.size() == 5;
        for (const auto& period : report->periods)
            for (const auto& e : period.events) kinds.insert(e.type);

        auto replay = ReplayEngine::create(text, match_test::tables(), nullptr);
        replay->joinAt(-1);
        replay->play();
        ASSERT_TRUE(replay->hasEnded()) << seed;
        for (auto side : {kLeft, kRight})
            for (const auto& row : report->teams[side].stats) {
                const auto* player = replay->records().player(row.playerId);
                ASSERT_TRUE(player) << seed;
                EXPECT_EQ(player->getScore(), row.points()) << seed << " " << row.playerId;
                EXPECT_EQ(player->getRebound(), row.rebounds()) << seed << " " << row.playerId;
                EXPECT_EQ(player->getBlock(), row.block) << seed << " " << row.playerId;
            }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 12, 13, 14})) << "every kind of event";
    EXPECT_GT(overtimes, 5);
    EXPECT_LT(overtimes, 100);
}

TEST(GeneratedReports, TheSameSeedGivesTheSameMatchAndLongOnesStayUnderTheCap) {
    EXPECT_EQ(practice::generateReport(9), practice::generateReport(9));
    EXPECT_NE(practice::generateReport(9), practice::generateReport(10));
    const auto crowded = practice::generateReport(3, 400);
    EXPECT_LE(crowded.size(), practice::kReportTextCap);
    EXPECT_TRUE(game::match::ReportReader::read(crowded));
    EXPECT_GT(practice::generateLongReport(3, 400).size(), practice::kReportTextCap);
}

}  // namespace
