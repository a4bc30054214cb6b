/*
 * Checks three small text helpers against tables: cutting UTF-8 text to a number of characters,
 * removing tags, and turning a colour name into its number. The rows lean towards broken input,
 * such as cut characters, open tags and unknown names, where each helper must still give a defined
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/text/ColorNames.h"
#include "ui/text/LimitCharCount.h"
#include "ui/text/StripHtmlTags.h"

namespace {

TEST(LimitCharCount, CountsWholeCharactersOnly) {
    struct Case {
        int limit;
        std::string text;
        int characters;
        // The length of the prefix that holds those characters: two of three bytes each make 6.
        std::size_t bytes;
    } cases[] = {
        {2, "我们好", 2, 6},
        {5, "ab", 2, 2},
        {2, "a我b", 2, 4},
        {0, "ab", 0, 0},
        {-1, "ab", 0, 0},
        {3, "a\xE6\x88", 2, 3},  // a character cut at the end of the text
        {1,
         "\xE6\x88"
         "a",
         1, 2},  // a lead byte with one of its continuation bytes
        {1,
         "\x80\x80"
         "a",
         1, 2},  // stray continuation bytes at the start
        {9, "\xF0\x9F\x8F\x80!", 2, 5},
        {3, "", 0, 0},
    };
    for (const auto& c : cases) {
        // No row expects 99, so a call that leaves the count unset fails.
        std::size_t bytes = 99;
        EXPECT_EQ(ui::LimitCharCount(c.limit, c.text, bytes), c.characters) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
}

TEST(StripHtmlTags, KeepsTheTextOutsideTagsDecodedOnce) {
    struct Case {
        std::string markup;
        const char* text;
    } cases[] = {
        {"<font color='#ff0000'>红</font>队", "红队"},
        {"a &lt;b&gt; &amp;amp;", "a <b> &amp;"},
        {"a<b>c<d", "ac"},
        {"x>y", "x>y"},
        {"&amp;nbsp;", "&nbsp;"},
    };
    // The text is edited in place, so the rows cannot be const.
    for (auto& c : cases) EXPECT_EQ(ui::stripHTMLTags(c.markup), c.text);
}

TEST(StripHtmlTags, ATagLeftOpenDoesNotReachTheNextText) {
    std::string first = "keep <unclosed";
    std::string second = "all of this>";
    EXPECT_EQ(ui::stripHTMLTags(first), "keep ");
    // If the open tag carried over, this text would be swallowed up to its ">".
    EXPECT_EQ(ui::stripHTMLTags(second), "all of this>");
}

TEST(ColorNames, NamesAreExactAndYellowIsCyan) {
    // Black is 0, so an unknown name needs its own value and cannot be told by zero.
    struct Case {
        const char* name;
        int32_t color;
    } cases[] = {
        {"red", 0xFF0000},
        {"yellow", 0x00FFFF},
        {"green", 0x00FF00},
        {"blue", 0x0000FF},
        {"black", 0},
        {"white", 0xFFFFFF},
        {"Red", ui::kNoToastColor},
        {"", ui::kNoToastColor},
        {"orange", ui::kNoToastColor},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::colorFromName(c.name), c.color) << c.name;
}

}  // namespace
