// Text laid out in lines with the system font: where a line may break.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/sdl/SdlText.h"

namespace {

using engine::SdlText;

// A line ends only where it may: between Chinese characters or after a blank, never inside a
// figure or a Latin word (with its sign, point, "%", "/", ":", "×"), and never just before a
// closing mark, which goes down with the character it closes. Only a run wider than the line
// on its own is cut where it runs out. Each case is a text, a text as wide as the line, and
// the lines it must give (none listed: cut, in three lines or more).
TEST(SdlText, LinesBreakBetweenCharactersNeverInsideARunOrBeforeAClosingMark) {
    SdlText text;
    const float oneLine = text.measure("全", 20, 0).height;
    ASSERT_GT(oneLine, 0) << "no font";
    struct Case {
        const char* text;
        const char* room;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"本次获得300球券", "本次获得3", {"本次获得", "300球券"}},
        {"本次获得-12.5%球", "本次获得-1", {"本次获得", "-12.5%球"}},
        {"本次用时12:30完", "本次用时1", {"本次用时", "12:30完"}},
        {"本次奖励3/5次", "本次奖励3", {"本次奖励", "3/5次"}},
        {"本次金币×200个", "本次金币×", {"本次金币", "×200个"}},
        {"加入俱乐部VIP", "加入俱乐部V", {"加入俱乐部", "VIP"}},
        {"play ball", "play b", {"play", "ball"}},
        {"全能小。前", "全能小", {"全能", "小。前"}},
        {"全能小，前锋中", "全能小", {"全能", "小，前", "锋中"}},
        {"全能小前锋中1", "全能小", {"全能小", "前锋中", "1"}},  // a lone figure stays
        {"1234567890", "1234", {}},
    };
    for (const Case& c : cases) {
        const float width = text.measure(c.room, 20, 0).width;
        const auto size = text.measure(c.text, 20, width);
        if (c.lines.empty()) {
            EXPECT_GE(size.height, 3 * oneLine) << c.text;
            EXPECT_LE(size.width, width) << c.text;
            continue;
        }
        EXPECT_EQ(size.height, static_cast<float>(c.lines.size()) * oneLine) << c.text;
        float widest = 0;
        for (const char* line : c.lines) widest = std::max(widest, text.measure(line, 20, 0).width);
        EXPECT_EQ(size.width, widest) << c.text;
    }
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
