/*
 * Holds the report generator to the same rules the reader and the replay follow. Each seed's text
 * is read back, and its events, period scores and statistics rows are compared with one another;
 * the first test also replays the text and compares the resulting player records. Further tests
 * follow running counts up to each close-up, look for duplicate players and clubs, and check that
 * a seed repeats its match and that the size cap holds.
 */
#include <gtest/gtest.h>

#include <map>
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

// Adds up the points of the players' rows, a total reached independently of the scores carried by
// the events.
int64_t teamPoints(const game::match::TeamReport& team) {
    int64_t sum = 0;
    for (const auto& row : team.stats) sum += row.points();
    return sum;
}

// The score after the last event that carries one.
std::pair<int, int> finalScore(const MatchReport& report) {
    // Starts at 0:0. Events carry running totals, not increments, so overwriting the pair leaves
    // the final score.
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
        // A generated match never ends in a draw.
        EXPECT_NE(left, right) << seed;
        const auto& sections = report->teams[kLeft].sectionScores;
        EXPECT_EQ(std::accumulate(sections.begin(), sections.end(), 0), left) << seed;
        EXPECT_EQ(teamPoints(report->teams[kLeft]), left) << seed;
        EXPECT_EQ(teamPoints(report->teams[kRight]), right) << seed;
        for (const auto& team : report->teams) {
            EXPECT_EQ(team.forms.size(), report->periods.size()) << seed;
            EXPECT_EQ(team.stats.size(), team.players.size()) << seed;
        }
        // Adds one for a match of exactly five periods.
        overtimes += report->periods.size() == 5;
        for (const auto& period : report->periods)
            for (const auto& e : period.events) kinds.insert(e.type);

        // The replay reads the same text on its own, so its player records are a second result to
        // hold against the rows. It has to have ended as soon as play() returns, as nothing steps
        // it further here.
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
    // Gathered over all seeds, so a single match may lack some kinds.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 12, 13, 14})) << "every kind of event";
    EXPECT_GT(overtimes, 5);
    EXPECT_LT(overtimes, 100);
}

// A close-up's number is the count its banner names, so far in the match: points, rebounds,
// steals and blocks as the events before it add them up, the rest within the final rows.
void expectCloseUpsCountTheirFeats(const MatchReport& report, uint64_t seed) {
    // The array index is the banner number, and a player's counts start at zero on first access.
    std::map<int, std::array<int64_t, 9>> counts;  // by player, by banner kind
    std::map<int, const game::match::StatRow*> rows;
    for (const auto& team : report.teams)
        for (const auto& row : team.stats) rows[row.playerId] = &row;
    std::array<int, 2> score{};
    for (const auto& period : report.periods)
        for (const auto& e : period.events) {
            if (e.type == game::match::kFreeThrow || game::match::isAttack(e.type)) {
                const std::array<int, 2> now{e.scoreLeft, e.scoreRight};
                // The points are the rise in the side's running total: from 10:8 to 12:8 gives the
                // left player 2, and a miss gives 0. The old score must be replaced only after
                // this subtraction.
                counts[e.player][1] += now[e.side] - score[e.side];
                score = now;
            }
            if (e.type == game::match::kRebound) counts[e.player][2]++;
            // Steals and blocks are credited to the event's opponent, not to its player.
            if (e.type == game::match::kSteal) counts[e.opponent][5]++;
            if (e.type == game::match::kBlock) counts[e.opponent][7]++;
            if (e.type != game::match::kCloseUp) continue;
            // An ASSERT here leaves only this helper, so the caller still goes on to its own
            // checks. It also guards the lookup below, which would otherwise insert a null row and
            // dereference it.
            ASSERT_TRUE(rows.count(e.player)) << seed;
            const auto& row = *rows[e.player];
            const int64_t shots = row.shot2Count + row.shot3Count;
            // Indexed by banner: slot 0 is filler, and banners 6 and 8 share the sum of two- and
            // three-point shots. The range asserts below keep the index inside these nine entries.
            const int64_t finals[] = {0,          row.points(), row.rebounds(), row.offenceRebound,
                                      row.assist, row.steal,    shots,          row.block,
                                      shots};
            ASSERT_GE(e.banner, 1) << seed;
            ASSERT_LE(e.banner, 8) << seed;
            EXPECT_GT(e.strength, 0) << seed << " kind " << e.banner;
            EXPECT_LE(e.strength, finals[e.banner]) << seed << " kind " << e.banner;
            // Only these four kinds can be counted from the events, so they must match exactly; 3,
            // 4, 6 and 8 are just bounded by the final row.
            if (const int kind = e.banner; kind == 1 || kind == 2 || kind == 5 || kind == 7)
                EXPECT_EQ(e.strength, counts[e.player][kind]) << seed << " kind " << kind;
        }
}

TEST(GeneratedReports, CloseUpsCountTheirFeatsAndNoTwoPlayersOrClubsLookAlike) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const auto text = practice::generateReport(seed);
        const auto report = game::match::ReportReader::read(text);
        ASSERT_TRUE(report) << seed;
        expectCloseUpsCountTheirFeats(*report, seed);
        const auto& clubs = report->teams;
        EXPECT_NE(clubs[0].club.teamName, clubs[1].club.teamName) << seed;
        // Badges are compared only when both clubs have one.
        if (clubs[0].club.hasBadge && clubs[1].club.hasBadge)
            EXPECT_NE(clubs[0].club.badge, clubs[1].club.badge) << seed;
        // The sets are new for each seed but span both teams, and a failed insert means a
        // duplicate. The badge flag is part of the key, so an npcId may occur once in a club with
        // a badge and once in a club without.
        std::set<std::pair<bool, int>> npcs;
        std::set<std::string> names, pictures;
        for (const auto& team : report->teams)
            for (const auto& player : team.players) {
                if (player.hasName) {
                    EXPECT_TRUE(names.insert(player.name).second) << seed << " " << player.name;
                    EXPECT_TRUE(pictures.insert(player.icon).second) << seed << " " << player.icon;
                } else {
                    EXPECT_TRUE(npcs.insert({team.club.hasBadge, player.npcId}).second) << seed;
                }
            }
    }
}

TEST(GeneratedReports, TheSameSeedGivesTheSameMatchAndLongOnesStayUnderTheCap) {
    EXPECT_EQ(practice::generateReport(9), practice::generateReport(9));
    EXPECT_NE(practice::generateReport(9), practice::generateReport(10));
    // With the same arguments generateReport() stays within the cap and can still be read, while
    // generateLongReport() goes past it.
    const auto crowded = practice::generateReport(3, 400);
    EXPECT_LE(crowded.size(), practice::kReportTextCap);
    EXPECT_TRUE(game::match::ReportReader::read(crowded));
    EXPECT_GT(practice::generateLongReport(3, 400).size(), practice::kReportTextCap);
}

}  // namespace
