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

}  // namespace
