// The elite match and its card page on the design's shape and on a wide phone, written
// under the build folder for a look; both windows stay on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/CompeteWindows.h"
#include "game/compete/elite/EliteMatchPanel.h"

namespace compete_test {
namespace {

struct Screen {
    int width, height;
    // Ends up in the test's name and the picture's file name, so each screen needs its own, made
    // of letters, digits or underscores.
    const char* name;
};

class EliteLook : public CompeteTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { begin(GetParam().width, GetParam().height); }
    // A failed ASSERT here leaves only this helper: the test goes on, without the picture.
    void expectOnScreen(std::string_view layout) {
        ui::Panel* shown = window(layout);
        ASSERT_TRUE(shown) << layout;
        const engine::Size size = shown->contentSize();
        const auto& director = engine::Director::instance();
        // Two opposite corners bound an unrotated panel; both are turned into surface coordinates,
        // the units of the screen's width and height.
        for (const engine::Vec2 corner :
             {engine::Vec2{0, 0}, engine::Vec2{size.width, size.height}}) {
            const engine::Vec2 at = director.worldToSurface(shown->convertToWorldSpace(corner));
            // One unit of slack on each side absorbs rounding: at 960 wide, x may run from -1 to
            // 961.
            EXPECT_GE(at.x, -1) << layout;
            EXPECT_GE(at.y, -1) << layout;
            EXPECT_LE(at.x, GetParam().width + 1) << layout;
            EXPECT_LE(at.y, GetParam().height + 1) << layout;
        }
        shot(std::string(layout) + "_" + GetParam().name);
    }
};

TEST_P(EliteLook, TheMatchAndItsCardPageShowTheirDataOnScreen) {
    game::openCompeteWindow(game::EliteMatchPanel::kLayout);
    ASSERT_TRUE(until([&] { return findText("天穹之翼") && findText("熔岩巨像"); }));
    expectOnScreen(game::EliteMatchPanel::kLayout);
    tap(button("使用卡牌"));
    // The match page behind shows team names too, so one name alone would not prove the card page
    // is filled.
    ASSERT_TRUE(until([&] { return findText("铁壁巨像") && findText("我的队伍"); }));
    expectOnScreen("elite_card");
}

INSTANTIATE_TEST_SUITE_P(Screens, EliteLook,
                         testing::Values(Screen{960, 640, "design"}, Screen{2340, 1080, "wide"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace compete_test
