/*
 * Feeds texts to JsonReader and examines the tree of dictionaries, arrays, numbers and nulls it
 * returns. Good input is checked for key order, number conversion and bytes passed through
 * unchanged. Bad input must give null, with a line in the log, however deep or broken it is.
 */
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/io/JsonNull.h"
#include "engine/io/JsonReader.h"
#include "support/LogCapture.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::JsonReader;
using engine::Number;

// Makes arrays within arrays, properly closed: a depth of 2 gives [[]].
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, ObjectsKeepTheirKeysInTextOrder) {
    auto dict = JsonReader::parseDictionary(
        R"({"zeta": 1, "alpha": {"b": [1, "两", {"c": null}]}, "mid": "x"})");
    ASSERT_TRUE(dict);
    std::vector<std::string> keys;
    for (const auto& entry : *dict) keys.push_back(entry.key.text);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    Array* list = dict->dict("alpha")->array("b");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(list->textAt(1), "两");
    // A JSON null is kept as an object of its own, so the key is present, yet reading it as text
    // gives an empty string.
    EXPECT_NE(list->dictAt(2)->get<engine::JsonNull>("c"), nullptr);
    EXPECT_EQ(list->dictAt(2)->text("c"), "");
}

TEST(JsonReader, NumbersCarryBothAnIntegerAndARealValue) {
    auto root = JsonReader::parse("[3, -7, 2.5, -2.5, 1e3, 1e20, 9007199254740993, true, false]");
    auto* list = dynamic_cast<Array*>(root.get());
    ASSERT_NE(list, nullptr);
    // Real values lose their fraction towards zero as integers, so -2.5 gives -2, and 1e20 stops
    // at INT64_MAX. 9007199254740993 is 2^53 + 1, which a double cannot hold; both readings give
    // 2^53, so whole numbers go through a double too.
    const struct {
        int64_t integer;
        double real;
    } expected[] = {{3, 3.0},
                    {-7, -7.0},
                    {2, 2.5},
                    {-2, -2.5},
                    {1000, 1000},
                    {INT64_MAX, 1e20},
                    {9007199254740992, 9007199254740992.0},
                    {1, 1.0},
                    {0, 0.0}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        auto* number = list->at<Number>(i);
        ASSERT_NE(number, nullptr) << i;
        EXPECT_EQ(number->int64Value(), expected[i].integer) << i;
        EXPECT_DOUBLE_EQ(number->doubleValue(), expected[i].real) << i;
    }
    // Index 7 is the literal true: it reads as 1 but still knows that it was a boolean. Index 2 is
    // 2.5.
    EXPECT_TRUE(list->at<Number>(7)->isBoolean());
    EXPECT_FALSE(list->at<Number>(2)->isIntegral());
}

TEST(JsonReader, BrokenTextsAreRefusedWithALogLine) {
    // The last text escapes half of a surrogate pair, which is no character by itself. Each text
    // must leave exactly one log line.
    for (const std::string text :
         {"", "{", "{\"a\":}", "[1,]", "{} trailing", "nul", "\"\\ud800\""}) {
        support::LogCapture log;
        EXPECT_EQ(JsonReader::parse(text), nullptr) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
}

TEST(JsonReader, DeepNestingIsRefusedWithoutHarm) {
    support::LogCapture log;
    EXPECT_TRUE(JsonReader::parse(nested(400)));
    EXPECT_EQ(JsonReader::parse(nested(JsonReader::maxDepth + 10)), nullptr);
    // A parser that recursed for each of a million brackets would run out of stack, so the limit
    // must take effect on the way down.
    EXPECT_EQ(JsonReader::parse(nested(1'000'000)), nullptr);
    EXPECT_EQ(JsonReader::parse(std::string(1'000'000, '{')), nullptr);
}

TEST(JsonReader, LongTextsAndBytesThatAreNoUtf8PassThrough) {
    // 0xff and 0xfe never occur in UTF-8, 0xc3 lacks its second byte, and the last two bytes are a
    // three-byte character cut short. They must come back byte for byte.
    const std::string broken = "\xff\xfe\xc3(\xe4\xb8";
    auto dict = JsonReader::parseDictionary("{\"name\": \"" + broken + "\", \"long\": \"" +
                                            std::string(4 << 20, 'x') + "\"}");
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->text("name"), broken);
    EXPECT_EQ(dict->text("long").size(), 4u << 20);
}

TEST(JsonReader, ADictionaryIsOnlyMadeFromAnObject) {
    EXPECT_FALSE(JsonReader::parseDictionary("[1, 2]"));
    EXPECT_FALSE(JsonReader::parseDictionary("\"text\""));
    // Blanks and line ends around the object are accepted, and an empty object is a dictionary,
    // not null.
    EXPECT_TRUE(JsonReader::parseDictionary(" {}\n"));
}

}  // namespace
