/*
 * Checks that text is deleted, counted and cut by UTF-8 characters, and that each byte outside a
 * complete character counts as one by itself.
 */
#include <gtest/gtest.h>

#include "engine/controls/Utf8Text.h"

namespace {

namespace utf8 = engine::utf8;

TEST(Utf8Text, DeletesWholeCharacters) {
    struct Case {
        std::string text, after;
    };
    const Case cases[] = {
        {"abc", "ab"},          {"竞技场", "竞技"}, {"a😀", "a"}, {"é", ""}, {"", ""},
        {"ab\x80", "ab"},        // a stray continuation byte goes alone
        {"a\xE7\xAB", "a\xE7"},  // so does each byte of a cut-off character
        {"\xFF\xFE", "\xFF"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        utf8::dropLastCharacter(text);
        EXPECT_EQ(text, c.after) << c.text;
    }
}

TEST(Utf8Text, CountsAndCutsByCharacters) {
    // Four ideographs, a space and two digits make 7, though the string takes 15 bytes.
    EXPECT_EQ(utf8::countCharacters("青岚飞鹤 10"), 7u);
    EXPECT_EQ(utf8::firstCharacters("青岚飞鹤经理", 4), "青岚飞鹤");
    EXPECT_EQ(utf8::firstCharacters("ab", 5), "ab");
    EXPECT_EQ(utf8::countCharacters("\xE7\xAB"), 2u);
    // Three characters by the rule above, so the first is a lone byte.
    EXPECT_EQ(utf8::firstCharacters("\xE7\xAB\xE7", 1), "\xE7");
}

}  // namespace
