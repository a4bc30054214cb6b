// Where a tip goes so that it hides nothing it points at.
#include <gtest/gtest.h>

#include <vector>

#include "game/tutorial/MarkedPlace.h"

namespace {

// Rectangles are x, y, width, height with y growing upwards, so a box at y 560 with height 60 ends
// 20 below the top edge.
const engine::Rect kScreen{0, 0, 960, 640};

struct Case {
    const char* what;
    engine::Rect tip;
    // Order matters: the control comes first, and it wins when the tip cannot clear every box.
    std::vector<engine::Rect> boxes;
    engine::Vec2 move;
};

TEST(TipPlace, ATipMovesTheShortestWayOffWhatItPointsAtAndStaysOnScreen) {
    // The expected moves leave a gap of 6. In the second case the tip's bottom is at 180 and the
    // box's top at 200, so 26 brings it to 206. In the third, going up would pass 640, so the top
    // drops from 630 to 554.
    const Case cases[] = {
        {"covering nothing, it stays", {300, 300, 200, 80}, {{100, 100, 100, 100}}, {0, 0}},
        {"over the control's top, it moves up past it",
         {150, 180, 200, 80},
         {{100, 100, 100, 100}},
         {0, 26}},
        {"over a button at the top of the screen, it goes below it",
         {100, 580, 200, 50},
         {{100, 560, 100, 60}},
         {0, -76}},
        {"sideways and down, to leave both the card and where it is dragged in sight",
         {100, 150, 240, 104},
         {{70, 120, 75, 100}, {150, 240, 75, 100}},
         {51, -20}},
        {"when nothing clears both, it clears the control",
         {0, 0, 960, 300},
         {{0, 0, 960, 200}, {0, 300, 960, 340}},
         {0, 206}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 move = game::moveClear(c.tip, c.boxes, kScreen);
        EXPECT_NEAR(move.x, c.move.x, 0.01) << c.what;
        EXPECT_NEAR(move.y, c.move.y, 0.01) << c.what;
    }
}

}  // namespace
