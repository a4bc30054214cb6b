/*
 * Checks how a commentary line is put together from table rows, player names and a success or
 * failure branch. The fixture reads a report and builds the replay records from it, and Commentary
 * joins these with a table set. The last test swaps in damaged tables to show which parts drop out
 * and when the whole line does.
 */
#include <gtest/gtest.h>

#include "MatchFixtures.h"
#include "engine/core/Random.h"
#include "engine/io/JsonReader.h"
#include "game/match/Commentary.h"
#include "game/match/ReportReader.h"

namespace {

using game::match::Commentary;
using game::match::TableSet;

// Quotes are paired from left to right: text outside a pair is skipped, an unclosed last quote
// yields nothing, and an empty pair still counts as one empty alternative.
TEST(Commentary, AlternativesAreTheTextsBetweenQuotePairs) {
    struct Case {
        const char* desc;
        std::vector<std::string_view> alternatives;
    } cases[] = {
        {R"("突破","变向")", {"突破", "变向"}},
        {R"("突破","变向)", {"突破"}},
        {R"(")", {}},
        {"没有引号", {}},
        {"", {}},
        {R"("")", {""}},
        {R"(x"a"y"b")", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Commentary::alternatives(c.desc), c.alternatives) << c.desc;
}

struct CommentaryLines : ::testing::Test {
    void SetUp() override {
        report = *game::match::ReportReader::read(match_test::reportJson({{}}));
        records = game::match::ReplayRecords::build(report, match_test::tables());
        // Wording is drawn at random, so a fixed seed keeps runs repeatable.
        engine::seedRandom(7);
    }
    game::match::MatchReport report;
    game::match::ReplayRecords records;
};

TEST_F(CommentaryLines, NamesAndWordsOfTheBranch) {
    Commentary commentary(match_test::tables(), records);
    EXPECT_EQ(commentary.line(5, 11, 21, true), "球员11突破上篮得手电脑5021防守不及");
    EXPECT_EQ(commentary.line(5, 11, 21, false), "球员11突破出手不中电脑5021封住了投篮");
    EXPECT_EQ(commentary.line(5, 11, 0, true), "球员11突破上篮得手");
    EXPECT_EQ(commentary.line(5, 99, 21, true), "电脑5021防守不及")
        << "an unknown player is left out";
    EXPECT_FALSE(commentary.line(77, 11, 21, true)) << "an unknown id gives no line";
}

TEST_F(CommentaryLines, FreeThrowWordsAndDamagedTables) {
    TableSet broken;
    // Each "rnd" is JSON inside a string and is parsed a second time.
    broken.addTable(game::match::table::kActRandom, engine::JsonReader::parseDictionary(R"({
        "1": {"rnd": "{\"p\": [1, 2, 3, 99]}"},
        "2": {"rnd": "not json"},
        "3": {"rnd": "{\"1\": {\"p\": \"x\"}}"}})"));
    broken.addTable(game::match::table::kDescRandom, engine::JsonReader::parseDictionary(R"({
        "1": {"desc": "\"罚球a\""}, "2": {"desc": "\"未闭合"}, "3": {"desc": "\"好\",\"妙\""}})"));
    Commentary commentary(broken, records);
    const auto line = commentary.line(1, 11, 0, true, 2, 1);
    ASSERT_TRUE(line);
    // Where desc 1 says 罚球a the line has 2罚1中, from the last two arguments; the unclosed desc 2
    // and the absent 99 add nothing.
    EXPECT_TRUE(*line == "球员112罚1中好" || *line == "球员112罚1中妙") << *line;
    EXPECT_FALSE(commentary.line(2, 11, 21, true));
    EXPECT_EQ(commentary.line(3, 11, 0, true), "球员11");
    EXPECT_EQ(commentary.word(2, 0, 0), "");
    EXPECT_EQ(commentary.word(4, 0, 0), "");
}

}  // namespace
