#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PlayThrough.h"
#include "ReportGenerator.h"
#include "support/LogCapture.h"

namespace {

// One random damage: bytes changed, cut out, repeated or inserted, or the text cut short.
std::string damaged(std::string text, std::mt19937& random) {
    static const std::string tokens[] = {"{",     "}",  "[",  "]",        "\"",
                                         ",",     ":",  "-1", "1e9",      "null",
                                         "\"x\"", "{}", "[]", "\"data\"", "99999999999"};
    const auto at = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size)(random);
    };
    const std::size_t where = at(text.size());
    const std::size_t length = std::min<std::size_t>(at(64), text.size() - where);
    switch (random() % 5) {
        case 0:
            for (std::size_t i = where; i < where + length; ++i)
                text[i] = static_cast<char>(random());
            break;
        case 1:
            text.erase(where, length);
            break;
        case 2:
            text.insert(where, text.substr(where, length));
            break;
        case 3:
            text.insert(where, tokens[random() % std::size(tokens)]);
            break;
        default:
            text.resize(where);
            break;
    }
    return text;
}

// A seeded mutation run: damaged reports go through reading and every step to their end.
TEST(DamagedReports, PlayToTheirEndWithoutCrashOrHang) {
    std::mt19937 random(20240601);
    support::LogCapture quiet;
    int played = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        const std::string report = practice::generateReport(seed, 6);
        for (int round = 0; round < 60; ++round) {
            std::string text = report;
            for (int hits = 1 + round % 4; hits > 0; --hits) text = damaged(text, random);
            ASSERT_TRUE(match_test::playThrough(text, round % 2 == 0))
                << "seed " << seed << " round " << round;
            played += text.size() > 0;
        }
    }
    EXPECT_GT(played, 400);
}

}  // namespace
