// The hub as the player sees it on four screen shapes, written under the build folder for
// a look, with checks that its corners reach the screen's corners and nothing leaves it.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/hub/HubFixture.h"
#include "game/hub/MainPanel.h"

namespace hub_test {
namespace {

using game::MainPanel;

// One screen shape in surface pixels, the parameter of the suite.
struct Screen {
    int width, height;
};

// Replaces the fixture's SetUp, so start() runs once with the parameter's size and never with the
// default one. TearDown() is inherited.
class HubLook : public HubTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { start(GetParam().width, GetParam().height); }
};

// The box of the node in surface pixels.
engine::Rect onSurface(engine::Node* node) {
    const engine::Size size = node->contentSize();
    const auto& director = engine::Director::instance();
    const engine::Vec2 low = director.worldToSurface(node->convertToWorldSpace({0, 0}));
    const engine::Vec2 high =
        director.worldToSurface(node->convertToWorldSpace({size.width, size.height}));
    // The two corners may change places on the way to the surface, as they do when its y axis
    // points down: corners at y 640 and 560 give y 560 and height 80, never a negative height.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    // One pixel of slack for rounding: an edge at -1 still counts as inside, one at -1.5 does not.
    constexpr float kSlack = 1;
    return inner.minX() >= outer.minX() - kSlack && inner.minY() >= outer.minY() - kSlack &&
           inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

// Strict comparisons: a box that ends at 100 and one that starts at 100 touch without overlapping.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Goes through three states in one run, each with its own picture: the bare hub, the open settings
// and the open drawer. Each state builds on the one before, so the order of the taps matters.
TEST_P(HubLook, FillsTheScreenWithNothingOutsideOrOverlapping) {
    ASSERT_TRUE(openHub());
    hub->openLeftRightBar();
    // This text belongs to a cool-down row, so finding it means that the drawer's rows have been
    // filled.
    ASSERT_TRUE(until([&] { return findText("世界挑战赛次数") != nullptr; }));
    frames(30);
    const Screen screen = GetParam();
    const engine::Rect surface{0, 0, static_cast<float>(screen.width),
                               static_cast<float>(screen.height)};
    const engine::Rect topLeft = onSurface(hub->getChildByTag(MainPanel::kTopLeft));
    const engine::Rect topRight = onSurface(hub->getChildByTag(MainPanel::kTopRight));
    const engine::Rect bar =
        onSurface(hub->getChildByTag(MainPanel::kBottomBar)->getChildByTag(101));
    for (const engine::Rect& part : {topLeft, topRight, bar}) EXPECT_TRUE(inside(part, surface));
    EXPECT_FALSE(overlap(topLeft, topRight));
    // Every picture of the top bar stays inside its group.
    for (const int tag : {MainPanel::kTopLeft, MainPanel::kTopRight})
        for (const auto& child : hub->getChildByTag(tag)->children())
            if (dynamic_cast<engine::Sprite*>(child.get()) && child->isVisible())
                EXPECT_TRUE(inside(onSurface(child.get()), onSurface(hub->getChildByTag(tag))))
                    << "a picture of group " << tag << " sticks out";
    // The bar spans the screen; the corner groups sit near their corners.
    EXPECT_NEAR(bar.width, surface.width, 2);
    // The limits grow with the screen: at 960 wide the left group must start before 48 and the
    // right one end past 912.
    EXPECT_LT(topLeft.minX(), surface.width * 0.05f);
    EXPECT_GT(topRight.maxX(), surface.width * 0.95f);
    // The size is part of the name, so the four screens do not overwrite each other's pictures.
    const std::string name =
        "hub_" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    std::printf("shot: %s\n", shot(name).c_str());

    tap(hub->getChildByTag(MainPanel::kTopRight)->getChildByTag(MainPanel::kOpenSettings));
    // The list hangs on the scene and not on the hub, so it is looked up there.
    engine::Node* settings = scene->getChildByTag(MainPanel::kSettingsList);
    ASSERT_TRUE(settings);
    frames(5);
    std::printf("shot: %s\n", shot(name + "_settings").c_str());
    // Closes the settings again, so that they do not cover the drawer in the last picture.
    tap(hub->getChildByTag(MainPanel::kTopRight)->getChildByTag(MainPanel::kCloseSettings));

    auto* drawer = dynamic_cast<ui::Panel*>(scene->getChildByTag(MainPanel::kCoolDownList));
    ASSERT_TRUE(drawer);
    tap(drawer->getPage()->getChildByTag(4003));
    frames(30);
    // Checked only after the tap and its frames; the folded drawer is not held to this.
    EXPECT_TRUE(inside(onSurface(drawer->getPage()), surface));
    std::printf("shot: %s\n", shot(name + "_cooldowns").c_str());
}

INSTANTIATE_TEST_SUITE_P(Screens, HubLook,
                         testing::Values(Screen{960, 640}, Screen{1280, 720}, Screen{2400, 1080},
                                         Screen{2048, 1536}),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // hence 960x640 with a plain x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hub_test
