/*
 * Plays generated reports to their end after random damage to their text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PlayThrough.h"
#include "ReportGenerator.h"
#include "support/LogCapture.h"

namespace {

// A seeded mutation run: damaged reports go through reading and every step to their end.
TEST(DamagedReports, PlayToTheirEndWithoutCrashOrHang) {
    // One generator runs through all rounds, so a failing round depends on the draws before it.
    std::mt19937 random(20240601);
    support::LogCapture quiet;
    int played = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        const std::string report = practice::generateReport(seed, 6);
        for (int round = 0; round < 60; ++round) {
            std::string text = report;
            // One to four hits, each on the text the previous one left.
            for (int hits = 1 + round % 4; hits > 0; --hits)
                text = match_test::damaged(text, random);
            ASSERT_TRUE(match_test::playThrough(text, round % 2 == 0))
                << "seed " << seed << " round " << round;
            played += text.size() > 0;
        }
    }
    // Of 480 texts, over 400 must still be non-empty.
    EXPECT_GT(played, 400);
}

}  // namespace
