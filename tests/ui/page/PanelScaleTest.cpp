/*
 * Checks the two calculations that size a window for a screen. getPanelScale turns pixels and
 * density into centimetres and picks a scale for a 960 by 640 design, never letting its height
 * pass the screen's; fitOnScreen then shrinks that scale when something standing outside a centred
 * window, such as its close button, would leave the screen. Both are plain functions of their
 * arguments, so the cases are tables with the reason printed on failure.
 */
#include "ui/page/PanelScale.h"

#include <gtest/gtest.h>

namespace {

struct Screen {
    float width, height;
    int dpi;
    float scale;
    const char* why;
};

TEST(PanelScale, KeepsWindowsComfortableInCentimetres) {
    // The first row worked through: 1280 / 320 * 2.54 = 10.16 cm, less 2 cm is 8.16 cm or about
    // 1028 pixels, and 1028 / 960 = 1.0709.
    const Screen screens[] = {
        {1280, 720, 320, 1.07087f, "10.16 cm wide: 2 cm of width left free"},
        {800, 480, 240, 0.75f, "8.47 cm, wider than 3:2: fits the height"},
        {2048, 1536, 264, 2.13333f, "19.70 cm, narrower than 3:2: fits the width"},
        {2560, 1600, 320, 2.5f, "20.32 cm, wider than 3:2: fits the height"},
        {3840, 2160, 160, 1.24672f, "over 21 cm: counts as 19 cm"},
        // At 254 dots per inch 100 points are exactly one centimetre.
        {1000, 1300, 254, 1.04167f, "exactly 10 cm: fits the width"},
        {1700, 1300, 254, 1.5625f, "exactly 17 cm: 2 cm left free"},
        {2100, 1700, 254, 2.1875f, "exactly 21 cm: fits the width"},
    };
    for (const auto& s : screens)
        EXPECT_NEAR(ui::getPanelScale(s.width, s.height, s.dpi), s.scale, 1e-5) << s.why;
}

// Here the height decides: the long phone's comfortable width would give 2.17, but 1080 / 640 =
// 1.6875 is the most that fits.
TEST(PanelScale, NeverMakesAWindowBiggerThanTheScreen) {
    const Screen screens[] = {
        {2400, 1080, 400, 1.6875f, "a long phone, 15.24 cm wide, would get 2.17"},
        {5000, 400, 100, 0.625f, "a strip over 21 cm wide"},
        {1280, 720, 0, 1.125f, "no density: the design fits the screen"},
        {0, 720, 320, 1.0f, "no size: nothing to fit"},
    };
    for (const auto& s : screens) {
        const float scale = ui::getPanelScale(s.width, s.height, s.dpi);
        EXPECT_NEAR(scale, s.scale, 1e-5) << s.why;
        // The small allowance covers float rounding where the window is exactly as high as the
        // screen.
        if (s.width > 0) EXPECT_LE(ui::kDesignHeight * scale, s.height + 0.01f) << s.why;
    }
}

}  // namespace

namespace {

// Windows centred on the design screen: the frame and the close button that stands 19
// points right of and 17 above its corner.
TEST(PanelScale, AWindowKeepsItsCloseButtonOnTheScreen) {
    struct Case {
        float scale, height, fitted;
        const char* why;
    } cases[] = {
        {1, 580, 1, "there is room above: the scale stays"},
        {1, 640, 320.f / 337, "as tall as the screen: shrunk until the button fits"},
        {0.5f, 640, 0.5f, "already small enough"},
    };
    // Distances count from the window's centre. At height 640 the button's top is 657 - 320 = 337
    // above it with 320 available, hence 320 / 337; at height 580 it is 597 - 290 = 307, which
    // fits.
    for (const auto& c : cases) {
        const engine::Rect box{0, 0, 922 + 19, c.height + 17};
        EXPECT_NEAR(ui::fitOnScreen(c.scale, {922, c.height}, box, {960, 640}), c.fitted, 1e-5)
            << c.why;
    }
    // From the centre at 460 the box reaches 520 to the left and 480 to the right; the larger side
    // decides, giving 480 / 520.
    const engine::Rect wide{-60, 0, 1000, 600};
    EXPECT_NEAR(ui::fitOnScreen(1, {920, 600}, wide, {960, 640}), 480.f / 520, 1e-5)
        << "what stands out to the left counts as much as to the right";
}

}  // namespace
