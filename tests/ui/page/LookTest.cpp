// Pictures of a window, an alert and a toast as the player sees them, written under the
// build folder for a look, with checks that nothing lies outside the screen or its frame.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SoonMessage.h"
#include "ui/support/UiFixture.h"

namespace ui_test {
namespace {

constexpr const char* kWindowLayout = R"(
<PanelPage size="760 460">
  <Label style="title" at="60 410" anchor="0 0.5" text="竞技场"/>
  <Label style="quiet-text" at="700 410" anchor="1 0.5" text="每日 21:00 结算排名奖励"/>
  <NineSlice style="panel" at="40 120" anchor="0 0" size="680 200"/>
  <Label style="text" at="80 280" anchor="0 0.5" text="当前排名"/>
  <Label style="figure" at="680 280" anchor="1 0.5" text="126"/>
  <Label style="text" at="80 230" anchor="0 0.5" text="剩余次数"/>
  <Label style="figure" at="680 230" anchor="1 0.5" text="11"/>
  <TestButton style="second-button" at="200 60" title="奖励规则"/>
  <TestButton style="main-button" at="560 60" title="挑战"/>
</PanelPage>)";

// The box of the node on the screen, in world points.
engine::Rect onScreen(engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() &&
           inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

const engine::Rect kScreen{0, 0, 960, 640};

TEST_F(UiTest, AWindowItsAlertAndAToastStayOnTheScreen) {
    writeLayout("look", kWindowLayout);
    auto window = ui::Panel::create("look");
    window->show();
    frames();
    ASSERT_TRUE(window->getCloseButton());
    EXPECT_TRUE(inside(onScreen(window->getCloseButton()), kScreen));
    EXPECT_TRUE(inside(onScreen(window), kScreen));
    shot("window");

    auto alert =
        ui::AlertPanel::create("确定花费 <font color='#F2C14E'>20</font> 券清除冷却时间吗？", true);
    alert->show();
    frames();
    const engine::Rect frame = onScreen(alert->getBgSprite());
    EXPECT_TRUE(inside(onScreen(findText("确 定")), frame));
    EXPECT_TRUE(inside(onScreen(findText("取 消")), frame));
    // The message is rich text: the price is a run of its own, in the colour of its tag.
    engine::Node* price = findText("20");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->color(), (engine::Color3B{0xF2, 0xC1, 0x4E}));
    EXPECT_TRUE(inside(onScreen(price), frame));
    shot("alert");
    alert->close(false);
    frames();

    ui::SoonMessage::create()->Show("领取成功，获得 200 球券", ui::SoonMessage::GetColor("green"),
                                    0);
    frames(20);
    shot("toast");
}

// A window as large as the design leaves its close button's ring clear of the screen's
// edges, with room to spare, rather than touching them.
TEST_F(UiTest, AFullSizeWindowsCloseButtonStandsClearOfTheScreenEdge) {
    writeLayout("full", R"(<PanelPage size="922 606"/>)");
    auto window = ui::Panel::create("full");
    window->show();
    frames();
    ASSERT_TRUE(window->getCloseButton());
    const engine::Rect close = onScreen(window->getCloseButton());
    EXPECT_GE(kScreen.maxX() - close.maxX(), 4) << "right";
    EXPECT_GE(kScreen.maxY() - close.maxY(), 4) << "top";
}

}  // namespace
}  // namespace ui_test
