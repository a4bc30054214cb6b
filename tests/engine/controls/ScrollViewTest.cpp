/*
 * Drags a vertical scroll view through the dispatcher and steps frames to check gliding, springing
 * back, hard stops and clipping. Each test starts with 1000 points of content in a 200 point view,
 * so offsets at rest run from -800 (top in view) to 0 (bottom in view).
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/ColorLayer.h"

namespace {

using namespace engine;

class ScrollViewTest : public testing_controls::ControlsFixture {
  protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        view = ScrollView::create({300, 200});
        view->setDirection(ScrollDirection::vertical);
        view->setContainerSize({300, 1000});
        view->setContentOffset({0, -800});  // the top of the content in view
        view->setPosition({100, 100});
        scene->addChild(view);
    }
    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, AFlungContentGlidesOnAndComesToRest) {
    drag({200, 150}, {200, 250}, 4);  // 25 points a frame, upwards
    const float released = view->contentOffset().y;
    EXPECT_TRUE(view->isGliding());
    frames(10);
    const float later = view->contentOffset().y;
    // The drag has ended, so these further 50 points come from the glide alone.
    EXPECT_GT(later, released + 50);
    frames(300);
    EXPECT_FALSE(view->isGliding());
    EXPECT_LE(view->contentOffset().y, 0);
    EXPECT_EQ(view->contentOffset().x, 0);  // vertical only
}

TEST_F(ScrollViewTest, PulledPastTheEndItSpringsBack) {
    // The finger travels 100 points, so an offset above -900 shows that the content did not follow
    // it fully.
    drag({200, 250}, {200, 150}, 4);  // pulls the top of the content down past its end
    EXPECT_LT(view->contentOffset().y, -800);
    EXPECT_GT(view->contentOffset().y, -900);  // held back: half the pull
    frames(30);
    EXPECT_EQ(view->contentOffset().y, -800);
}

TEST_F(ScrollViewTest, WithoutBounceItStopsAtTheEnd) {
    view->setBounceable(false);
    drag({200, 250}, {200, 150}, 4);
    EXPECT_EQ(view->contentOffset().y, -800);
}

TEST_F(ScrollViewTest, ContentShowsOnlyInsideTheView) {
    // Twice as wide as the view, so x 450 lies on the block but outside the view, which ends at x
    // 400. Pixel rows count from the top.
    auto block = ColorLayer::create({0xF5, 0x87, 0x2B, 255}, 600, 1000);
    view->addChild(block);
    frames(1);
    EXPECT_EQ(pixel(200, 440), (Color4B{0xF5, 0x87, 0x2B, 255}));  // inside the view
    EXPECT_EQ(pixel(450, 440), director().kNight);                 // right of it
    EXPECT_EQ(pixel(200, 600), director().kNight);                 // below it
    view->setClippingToBounds(false);
    frames(1);
    EXPECT_EQ(pixel(450, 440), (Color4B{0xF5, 0x87, 0x2B, 255}));
}

}  // namespace
