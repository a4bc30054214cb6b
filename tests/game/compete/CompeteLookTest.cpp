// Each screen of the competitive modes as the player sees it, on the design's shape and on
// a wide phone, written under the build folder for a look; every window stays on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/CompeteWindows.h"
#include "game/compete/arena/ArenaPanel.h"
#include "ui/page/TabPanel.h"

namespace compete_test {
namespace {

// One surface size in pixels. The name ends up both in the picture's file name and in the test's
// own name, so it has to be unique among the screens and hold only letters, digits or underscores,
// as GoogleTest demands.
struct Screen {
    int width, height;
    const char* name;
};

class CompeteLook : public CompeteTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { begin(GetParam().width, GetParam().height); }
    std::string named(const char* screen) const {
        return std::string(screen) + "_" + GetParam().name;
    }
    // The window's frame lies within the surface.
    void expectOnScreen(ui::Panel* window) {
        // A null window ends only this helper, not the test that called it.
        ASSERT_TRUE(window);
        const engine::Size size = window->contentSize();
        const auto& director = engine::Director::instance();
        // The frame goes from the window's own space through world space to surface pixels, the
        // unit in which the parameter gives the width and height.
        const engine::Vec2 low = director.worldToSurface(window->convertToWorldSpace({0, 0}));
        const engine::Vec2 high =
            director.worldToSurface(window->convertToWorldSpace({size.width, size.height}));
        // Both corners are held against all four limits, so it does not matter which way the
        // surface's y axis runs. One pixel of slack absorbs rounding in the conversions.
        for (const engine::Vec2 corner : {low, high}) {
            EXPECT_GE(corner.x, -1);
            EXPECT_GE(corner.y, -1);
            EXPECT_LE(corner.x, GetParam().width + 1);
            EXPECT_LE(corner.y, GetParam().height + 1);
        }
    }
};

TEST_P(CompeteLook, EachScreenShowsItsDataOnScreen) {
    hub->onArena(nullptr);
    ASSERT_TRUE(until([&] { return findText("剩余抓捕 3 次"); }));
    expectOnScreen(window("pickcard_common"));
    shot(named("pickcard_common"));
    // Emptying the scene takes the last screen's texts away, so the next wait cannot be met by
    // leftovers. The hub must then be opened again.
    scene->removeAllChildren();
    ASSERT_TRUE(openHub());

    game::openArenaWindow();
    // Waiting for both texts means the picture shows loaded data and not a bare window.
    ASSERT_TRUE(until([&] { return findText("赤岩猛犸") && findText("胜 墨谷山猫 86:79"); }));
    expectOnScreen(window("arena_main"));
    shot(named("arena_main"));
    tap(button("奖励规则"));
    ASSERT_TRUE(until([&] { return findText("金卡球员"); }));
    expectOnScreen(window("arena_rule"));
    shot(named("arena_rule"));
    scene->removeAllChildren();
    ASSERT_TRUE(openHub());

    hub->onWorldChallenge(nullptr);
    ASSERT_TRUE(until([&] { return findText("金城雄狮") && findText("阵地战"); }));
    expectOnScreen(window("world_challenge"));
    shot(named("world_challenge"));
}

INSTANTIATE_TEST_SUITE_P(Screens, CompeteLook,
                         testing::Values(Screen{960, 640, "design"}, Screen{2340, 1080, "wide"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace compete_test
