// Text laid out in lines with the system font: where a line may break.
#include <gtest/gtest.h>

#include "engine/sdl/SdlText.h"

namespace {

using engine::SdlText;

// A closing mark that does not fit stays with the line it closes instead of standing alone.
TEST(SdlText, ClosingPunctuationHangsAtTheEndOfTheLine) {
    SdlText text;
    const float oneLine = text.measure("全", 20, 0).height;
    ASSERT_GT(oneLine, 0) << "no font";
    const float threeWide = text.measure("全能小", 20, 0).width;
    EXPECT_EQ(text.measure("全能小。", 20, threeWide).height, oneLine);
    EXPECT_EQ(text.measure("全能小，前锋", 20, threeWide).height, 2 * oneLine);
    EXPECT_EQ(text.measure("全能小前", 20, threeWide).height, 2 * oneLine) << "others still break";
}

// A wrapped paragraph does not leave one character alone on its last line: the line before
// hands it its last character, with the mark that closes it. Lines broken by hand stay.
TEST(SdlText, AWrappedParagraphNeverEndsOnALoneCharacter) {
    SdlText text;
    const float oneLine = text.measure("全", 20, 0).height;
    ASSERT_GT(oneLine, 0) << "no font";
    const float twoWide = text.measure("全能", 20, 0).width;
    const float threeWide = text.measure("全能小", 20, 0).width;
    struct Case {
        const char* text;
        float lines, width;
    };
    const Case cases[] = {
        {"全能小前", 2, twoWide},          // 全能 | 小前
        {"全能小。前", 2, threeWide},      // 全能 | 小。前
        {"全能小前锋中锋", 3, threeWide},  // 全能小 | 前锋 | 中锋
        {"全能小前锋中", 2, threeWide},    // two full lines: nothing moves
        {"全能小\n前", 2, threeWide},      // broken by hand
    };
    for (const Case& c : cases) {
        const auto size = text.measure(c.text, 20, threeWide);
        EXPECT_EQ(size.height, c.lines * oneLine) << c.text;
        EXPECT_EQ(size.width, c.width) << c.text;
    }
}

}  // namespace
