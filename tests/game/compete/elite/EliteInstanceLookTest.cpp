// The elite instance windows as the player sees them, on the design's shape and on a wide
// phone, written under the build folder for a look; every window stays on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/CompeteWindows.h"
#include "game/compete/elite/EliteInstancePanel.h"

namespace compete_test {
namespace {

using game::EliteInstancePanel;

// Walks from the instance page to the sweep's set-up and on to its progress, once per surface
// size. The look helper waits for a window and one of its texts, checks its corners against the
// surface and takes the shot. The steps depend on each other, because each tap uses a button or
// name shown by the window before it. The clock stands still throughout, so times on the pictures
// do not depend on when the test runs.
struct Screen {
    int width, height;
    const char* name;
};

class EliteInstanceLook : public CompeteTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        begin(GetParam().width, GetParam().height);
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(1'767'000'000)));
    }
    void TearDown() override {
        // The fixture is taken down first, while the clock is still frozen, and real time returns
        // after that.
        CompeteTest::TearDown();
        engine::testclock::release();
    }
    // The window and its shot, once it shows the text.
    void look(std::string_view layout, std::string_view text) {
        // A failed wait returns from look alone; the calling test goes on to its next step.
        ASSERT_TRUE(until([&] { return window(layout) && findText(text); })) << layout;
        frames(2);
        ui::Panel* shown = window(layout);
        const engine::Size size = shown->contentSize();
        const auto& director = engine::Director::instance();
        for (const engine::Vec2 corner :
             {engine::Vec2{0, 0}, engine::Vec2{size.width, size.height}}) {
            const engine::Vec2 at = director.worldToSurface(shown->convertToWorldSpace(corner));
            EXPECT_GE(at.x, -1);
            EXPECT_GE(at.y, -1);
            EXPECT_LE(at.x, GetParam().width + 1);
            EXPECT_LE(at.y, GetParam().height + 1);
        }
        shot(std::string(layout) + "_" + GetParam().name);
    }
};

TEST_P(EliteInstanceLook, EachWindowShowsItsDataOnScreen) {
    game::openCompeteWindow(game::kEliteInstancesLayout);
    // The team's name has to be on screen before it can be tapped, and the reward names awaited
    // next appear through that tap.
    ASSERT_TRUE(until([&] { return findText("赤城野牛"); }));
    frames(2);
    tap(findText("赤城野牛"));
    look("elitefuben_main", "初级训练卡\nD级球星卡\n");
    tap(button("扫 荡"));
    look(EliteInstancePanel::kSetUpLayout, "高级训练卡");
    tap(button("开始扫荡"));
    look(EliteInstancePanel::kProgressLayout, "正在扫荡 青岚猎豹...");
}

INSTANTIATE_TEST_SUITE_P(Screens, EliteInstanceLook,
                         testing::Values(Screen{960, 640, "design"}, Screen{2340, 1080, "wide"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace compete_test
