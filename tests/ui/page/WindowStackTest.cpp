// Windows stacked on the root layer: one close button, the hub kept under them and its
// labels whole, one frame round a dialog, the header rule clear of the boxes, the toast's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/controls/ControlButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/InfoPanel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/PassingLine.h"
#include "ui/page/SoonMessage.h"
#include "ui/page/WindowStack.h"
#include "ui/support/UiFixture.h"

namespace ui_test {
namespace {

using engine::Rect;

class WindowStackTest : public UiTest {
  protected:
    Rect onRoot(const engine::Node* node) { return ui::boxOnRoot(*node, *screenHost.rootLayer()); }
    static bool cuts(const Rect& frame, const Rect& label) {
        const Rect both = frame.intersection(label);
        return both.width > 2 && both.height > 2 &&
               (label.minY() < frame.minY() || label.maxY() > frame.maxY());
    }
    static bool isAbove(const Rect& upper, const Rect& lower) {
        return upper.minY() >= lower.maxY();
    }
    engine::Ref<ui::Panel> shown(std::string_view layout) {
        auto window = ui::Panel::create(layout);
        window->show();
        frames();
        return window;
    }
};

TEST_F(WindowStackTest, OnlyTheTopWindowsCloseButtonShows) {
    writeLayout("lower", R"(<PanelPage size="800 560"/>)");
    writeLayout("upper", R"(<PanelPage size="500 300"/>)");
    auto first = shown("lower");
    auto second = shown("lower");
    auto third = shown("upper");
    EXPECT_FALSE(first->getCloseButton()->isVisible());
    EXPECT_FALSE(second->getCloseButton()->isVisible());
    EXPECT_TRUE(third->getCloseButton()->isVisible());

    // The middle one closing gives nothing back while the top one stays.
    second->close(false);
    frames();
    EXPECT_FALSE(first->getCloseButton()->isVisible());
    EXPECT_TRUE(third->getCloseButton()->isVisible());
    third->close(false);
    frames();
    EXPECT_TRUE(first->getCloseButton()->isVisible());

    // An alert has no close button and hides none.
    ui::AlertPanel::create("确定吗？")->show();
    frames();
    EXPECT_TRUE(first->getCloseButton()->isVisible());
}

// The top window shades the whole screen beneath it, and only the top one: the hub never,
// a pop-up that is only its page never; closing the top hands the shade to the one below.
TEST_F(WindowStackTest, OnlyTheTopWindowShadesTheScreenBeneathIt) {
    writeLayout("hub", R"(<PanelPage size="960 640" check:show-frame="false"/>)");
    writeLayout("lower", R"(<PanelPage size="800 560"/>)");
    writeLayout("upper", R"(<PanelPage size="500 300"/>)");
    writeLayout("popup", R"(<PanelPage size="300 200" check:show-frame="false"/>)");
    engine::Node* root = screenHost.rootLayer();
    const auto veilOf = [](const ui::Panel& window) { return window.getChildByTag(ui::kVeilTag); };
    const auto coversScreen = [&](const engine::Node* veil) {
        const Rect box = onRoot(veil);
        const engine::Size screen = root->contentSize();
        return box.minX() <= 0.5f && box.minY() <= 0.5f && box.maxX() >= screen.width - 0.5f &&
               box.maxY() >= screen.height - 0.5f;
    };
    auto hub = ui::Panel::create("hub");
    hub->setUnderWindows(true);
    hub->show();
    frames();
    EXPECT_FALSE(veilOf(*hub));  // alone, the hub is not shaded

    auto lower = shown("lower");
    auto upper = shown("upper");
    auto popup = ui::Panel::create("popup", "101");
    popup->show();
    frames();
    ASSERT_TRUE(veilOf(*upper));
    EXPECT_TRUE(coversScreen(veilOf(*upper)));
    for (const ui::Panel* other : {hub.get(), lower.get(), popup.get()})
        EXPECT_FALSE(veilOf(*other));
    // Under everything the window draws: its frame and page come after the shade.
    EXPECT_EQ(upper->children().front().get(), veilOf(*upper));

    upper->close(false);
    frames();
    ASSERT_TRUE(veilOf(*lower));
    EXPECT_TRUE(coversScreen(veilOf(*lower)));
    lower->close(false);
    frames();
    EXPECT_FALSE(veilOf(*hub));
}

TEST_F(WindowStackTest, TheHubStaysUnderEveryWindowAndItsTopBarIsCoveredOrWhole) {
    // A name card near the top edge, where a centred window's top edge would run through it.
    writeLayout("hub", R"(<PanelPage size="960 640" check:show-frame="false">
      <Label style="title" at="200 606" text="江城飞龙 Lv.62"/>
      <Label style="text" at="900 20" text="聊天"/>
    </PanelPage>)");
    writeLayout("big", R"(<PanelPage size="900 576"/>)");
    auto window = shown("big");
    auto hub = ui::Panel::create("hub");
    hub->setUnderWindows(true);
    hub->show();
    frames();
    const auto& stack = screenHost.rootLayer()->children();
    EXPECT_LT(std::find(stack.begin(), stack.end(), hub) - stack.begin(),
              std::find(stack.begin(), stack.end(), window) - stack.begin())
        << "the hub, shown last, is drawn under the window";

    // A window shown over the hub moves off its labels' lines.
    auto over = shown("big");
    const Rect frame = onRoot(over->frameNode());
    for (const char* text : {"江城飞龙 Lv.62", "聊天"})
        EXPECT_FALSE(cuts(frame, onRoot(findText(text)))) << text;
}

TEST_F(WindowStackTest, AWindowOverAnotherCoversItsHeaderOrLeavesItWhole) {
    writeLayout("parent", R"(<PanelPage size="900 600">
      <Label style="title" at="450 560" text="球员转生"/>
    </PanelPage>)");
    writeLayout("child", R"(<PanelPage size="600 520"/>)");
    shown("parent");
    auto child = shown("child");
    EXPECT_FALSE(cuts(onRoot(child->frameNode()), onRoot(findText("球员转生"))));
}

TEST_F(WindowStackTest, AWindowOverATabWindowLeavesNoSliverOfItsTabs) {
    // A tab in the header whose top a big child's top edge would run across, the title
    // below it covered either way.
    writeLayout("tabs", R"(<PanelPage size="900 600">
      <CcbButton style="main-button" at="300 575" preferred-size="120 40" title="球员"/>
      <Label style="title" at="450 520" text="球队"/>
    </PanelPage>)");
    writeLayout("wide", R"(<PanelPage size="820 560"/>)");
    auto parent = shown("tabs");
    auto child = shown("wide");
    const engine::Node* button = findText("球员");
    while (button && !dynamic_cast<const engine::ControlButton*>(button)) button = button->parent();
    ASSERT_TRUE(button);
    const Rect frame = onRoot(child->frameNode());
    const Rect tab = onRoot(button);
    const Rect both = frame.intersection(tab);
    const bool whole = both.width <= 2 || both.height <= 2;
    const bool covered =
        std::abs(both.width - tab.width) < 1 && std::abs(both.height - tab.height) < 1;
    EXPECT_TRUE(whole || covered) << "the tab is covered or whole";
}

TEST_F(WindowStackTest, ADialogWithItsOwnWindowHasOneFrame) {
    writeLayout("own", R"(<PanelPage size="560 380">
      <NineSlice style="window" size="560 380" anchor="0 0"/>
      <Label style="title" at="280 340" text="体力药水"/>
    </PanelPage>)");
    writeLayout("plain", R"(<PanelPage size="560 380"/>)");
    auto own = ui::InfoPanel::create("own");
    auto plain = ui::InfoPanel::create("plain");
    EXPECT_FALSE(own->getBgSprite()->isVisible());
    EXPECT_TRUE(plain->getBgSprite()->isVisible());
    own->show();
    frames();
    // The page's frame carries the header rule, under its title.
    const engine::Node* rule = own->getChildByTag(ui::kHeaderRuleTag);
    ASSERT_TRUE(rule && rule->isVisible());
    EXPECT_TRUE(isAbove(onRoot(findText("体力药水")), onRoot(rule)));
}

TEST_F(WindowStackTest, TheHeaderRuleEndsAboveTheBoxes) {
    // A box rising to 76 points below the top, over the rule's usual line at 100.
    writeLayout("boxes", R"(<PanelPage size="800 520">
      <Label style="title" at="400 484" text="周启航"/>
      <NineSlice style="panel" size="250 420" anchor="0 0" at="24 24"/>
    </PanelPage>)");
    writeLayout("clear", R"(<PanelPage size="800 520">
      <NineSlice style="panel" size="750 380" anchor="0 0" at="24 24"/>
    </PanelPage>)");
    auto boxes = shown("boxes");
    const engine::Node* rule = boxes->getChildByTag(ui::kHeaderRuleTag);
    ASSERT_TRUE(rule && rule->isVisible());
    const Rect line = onRoot(rule);
    EXPECT_TRUE(isAbove(line, onRoot(boxes->getPage()->children()[1].get())));
    EXPECT_TRUE(isAbove(onRoot(findText("周启航")), line));

    auto clear = shown("clear");
    const Rect standard = onRoot(clear->getChildByTag(ui::kHeaderRuleTag));
    const Rect frame = onRoot(clear->frameNode());
    EXPECT_NEAR(frame.maxY() - standard.maxY(), 100, 0.5) << "a free line keeps its place";
}

// A line the hub shows for a while, as its chat line does.
class HubLine final : public ui::PassingLine {
  public:
    static engine::Ref<HubLine> create() {
        auto line = engine::Ref<HubLine>::adopt(new HubLine);
        return line->init() ? line : nullptr;
    }
};

TEST_F(WindowStackTest, AHubLineGivesWayToTheWindowsThatMeetItWhileItIsOnShow) {
    writeLayout("hub", R"(<PanelPage size="960 640" check:show-frame="false"/>)");
    writeLayout("big", R"(<PanelPage size="900 576"/>)");
    writeLayout("small", R"(<PanelPage size="400 300"/>)");
    auto hub = ui::Panel::create("hub");
    hub->setUnderWindows(true);
    hub->show();
    auto line = HubLine::create();
    line->setContentSize({580, 40});
    line->setPosition(12, 100);  // low on the left, where a big window's edge runs
    hub->getPage()->addChild(line);
    line->setOnShow(true);
    EXPECT_TRUE(line->isVisible());

    // A window in the middle leaves it be; one that meets it takes it away till it goes.
    auto small = shown("small");
    EXPECT_TRUE(line->isVisible());
    auto big = shown("big");
    EXPECT_FALSE(line->isVisible());
    big->close(false);
    frames();
    EXPECT_TRUE(line->isVisible());

    // A show that starts under such a window waits; one whose time ran out meanwhile does
    // not come back.
    line->setOnShow(false);
    big = shown("big");
    line->setOnShow(true);
    EXPECT_FALSE(line->isVisible());
    line->setOnShow(false);
    big->close(false);
    frames();
    EXPECT_FALSE(line->isVisible());
    line->setOnShow(true);
    EXPECT_TRUE(line->isVisible()) << "only the small window is left";
    small->close(false);
}

TEST_F(WindowStackTest, APieceTheHubKeepsWholeHidesWhileAWindowMeetsIt) {
    // A name card in the corner, whose frame a big window's edge would cut.
    writeLayout("hub", R"(<PanelPage size="960 640" check:show-frame="false">
      <SubPage tag="7" size="300 84" anchor="0 0" at="12 544">
        <CcbLabel style="text" at="150 42" key="money"/>
      </SubPage>
    </PanelPage>)");
    writeLayout("big", R"(<PanelPage size="900 576"/>)");
    writeLayout("small", R"(<PanelPage size="400 300"/>)");
    auto hub = ui::Panel::create("hub");
    hub->setUnderWindows(true);
    engine::Node* card = hub->getPage()->getChildByTag(7);
    ASSERT_TRUE(card);
    hub->keepPieceWhole(*card);
    hub->show();
    frames();
    const auto drawn = [&] { return onRoot(card).width > 0 && card->isVisible(); };
    EXPECT_TRUE(drawn());

    auto small = shown("small");
    EXPECT_TRUE(drawn()) << "a window in the middle leaves it be";
    auto big = shown("big");
    EXPECT_FALSE(drawn()) << "no sliver of it beside the big window";
    // What the hub hears meanwhile shows when it comes back.
    auto figures = engine::Dictionary::create();
    figures->setText("money", "386W");
    hub->getPage()->reloadControls(figures);
    big->close(false);
    frames();
    EXPECT_TRUE(drawn()) << "back once the big window goes";
    EXPECT_NEAR(onRoot(card).width, 300, 0.5) << "at its own size";
    EXPECT_TRUE(findText("386W")) << "what it heard meanwhile";
    small->close(false);
}

// Counts a button's taps.
class Taps : public engine::Object {
  public:
    static engine::Ref<Taps> on(engine::Node* node) {
        auto taps = engine::Ref<Taps>::adopt(new Taps);
        if (auto* button = dynamic_cast<engine::ControlButton*>(node))
            button->addTarget({taps.get(), &Taps::tapped}, engine::ControlEvent::touchUpInside);
        return taps;
    }
    void tapped(engine::Control*) { ++count; }
    int count = 0;
};

TEST_F(WindowStackTest, ABarButtonGivesWayWithItsCaptionAndTakesNoTapMeanwhile) {
    // Two buttons low on the hub, each a piece with its caption under it: one in the corner,
    // whose top a window's bottom edge runs across, one low in the middle, clear of it.
    writeLayout("hub", R"(<PanelPage size="960 640" check:show-frame="false">
      <CcbButton tag="1" at="48 56" preferred-size="52 52" background="jingjichang/jjc_emp.png"/>
      <Label tag="2" style="text" font-size="16" at="48 18" text="球队"/>
      <CcbButton tag="3" at="480 30" preferred-size="52 52" background="jingjichang/jjc_emp.png"/>
    </PanelPage>)");
    writeLayout("low", R"(<PanelPage size="900 500"/>)");
    writeLayout("lower", R"(<PanelPage size="900 616"/>)");
    auto hub = ui::Panel::create("hub");
    hub->setUnderWindows(true);
    engine::Node* corner = hub->getPage()->getChildByTag(1);
    engine::Node* caption = hub->getPage()->getChildByTag(2);
    engine::Node* middle = hub->getPage()->getChildByTag(3);
    ASSERT_TRUE(corner && caption && middle);
    hub->keepPieceWhole({corner, caption});
    hub->keepPieceWhole(*middle);
    hub->show();
    frames();
    const auto cornerTaps = Taps::on(corner), middleTaps = Taps::on(middle);
    const auto drawn = [&](engine::Node* node) { return onRoot(node).width > 0; };
    const Rect stood = onRoot(corner), captionStood = onRoot(caption);

    auto window = shown("low");
    const Rect frame = onRoot(window->frameNode());
    ASSERT_TRUE(cuts(frame, stood) && frame.intersection(onRoot(caption)).empty())
        << "the window meets the button, not its caption";
    EXPECT_FALSE(drawn(corner));
    EXPECT_FALSE(drawn(caption)) << "the caption goes with its button";
    EXPECT_TRUE(drawn(middle));
    // Where the button stood, beside and below the window.
    const engine::Vec2 beside = screenHost.rootLayer()->convertToWorldSpace(
        {std::max(stood.minX(), 0.f) + 1, stood.minY() + 1});
    ASSERT_LT(beside.x, frame.minX());
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(1, beside);
    touches.touchEnded(1, beside);
    frames();
    EXPECT_EQ(cornerTaps->count, 0) << "no tap where it stood";
    tap(middle);
    EXPECT_EQ(middleTaps->count, 1) << "the one clear of the window still works";
    window->close(false);
    frames();
    EXPECT_TRUE(drawn(corner) && drawn(caption));
    tap(corner);
    EXPECT_EQ(cornerTaps->count, 1);

    // A window whose edge would run across the caption stays where it is: the piece gives
    // way instead.
    auto lower = shown("lower");
    EXPECT_EQ(lower->position().y, screenHost.rootLayer()->contentSize().height / 2);
    EXPECT_TRUE(cuts(onRoot(lower->frameNode()), captionStood));
    EXPECT_FALSE(drawn(corner) || drawn(caption));
}

TEST_F(WindowStackTest, AWindowUnderAnotherKeepsItsTilesWhole) {
    // A hub of tiles, the tile at the side standing past the edge of the window above.
    writeLayout("tiles", R"(<PanelPage size="878 500">
      <SubPage tag="1" size="162 130" anchor="0 0" at="40 300"/>
      <SubPage tag="2" size="162 130" anchor="0 0" at="358 300"/>
    </PanelPage>)");
    writeLayout("page", R"(<PanelPage size="780 500"/>)");
    auto tiles = shown("tiles");
    engine::Node* side = tiles->getPage()->getChildByTag(1);
    engine::Node* middle = tiles->getPage()->getChildByTag(2);
    tiles->keepPieceWhole(*side);
    tiles->keepPieceWhole(*middle);
    auto page = shown("page");
    ASSERT_TRUE(cuts(onRoot(page->frameNode()), onRoot(side)) ||
                onRoot(side).minX() < onRoot(page->frameNode()).minX())
        << "the page's edge runs across the side tile";
    EXPECT_EQ(onRoot(side).width, 0) << "no sliver of the side tile";
    EXPECT_EQ(onRoot(middle).width, 0) << "nor of the covered one";
    page->close(false);
    frames();
    EXPECT_NEAR(onRoot(side).width, 162 * tiles->scaleX(), 0.5);
}

TEST_F(WindowStackTest, AToastLiesInsideOrOutsideTheNoticeUnderIt) {
    // A notice whose title and buttons leave no room inside it low on the screen.
    writeLayout("notice", R"(<PanelPage size="480 300">
      <Label style="title" at="240 250" text="失败"/>
      <CcbButton style="main-button" at="240 55" preferred-size="300 50" title="确 定"/>
    </PanelPage>)");
    auto notice = shown("notice");
    auto toast = ui::SoonMessage::create();
    toast->Show("请稍后再试", ui::SoonMessage::GetColor("red"), 0);
    frames(60);  // risen to its place
    const Rect box = onRoot(toast->box());
    const Rect frame = onRoot(notice->frameNode());
    const Rect both = box.intersection(frame);
    EXPECT_TRUE(both.empty() ||
                (std::abs(both.width - box.width) < 1 && std::abs(both.height - box.height) < 1))
        << "the toast does not sit on the notice's edge";
    EXPECT_TRUE(box.intersection(onRoot(findText("失败"))).empty());
}

TEST_F(WindowStackTest, AToastCoversNoHeaderRuleAndWhatAWindowAboveCoversCountsForNothing) {
    // A button's whole box, or a label's.
    const auto clearOf = [&](const Rect& box, const engine::Node* node) {
        while (node && !dynamic_cast<const engine::ControlButton*>(node) && node->parent() &&
               dynamic_cast<const engine::ControlButton*>(node->parent()))
            node = node->parent();
        return box.intersection(onRoot(node)).empty();
    };
    // A window whose buttons fill it up to below its header rule: the toast goes over the
    // rule's band, not on the rule.
    writeLayout("ruled", R"(<PanelPage size="900 560">
      <CcbButton style="main-button" at="450 205" preferred-size="860 390" title="选择"/>
    </PanelPage>)");
    auto ruled = shown("ruled");
    const engine::Node* rule = ruled->getChildByTag(ui::kHeaderRuleTag);
    ASSERT_TRUE(rule && rule->isVisible());
    auto toast = ui::SoonMessage::create();
    toast->Show("请稍后再试", ui::SoonMessage::GetColor("red"), 0);
    frames(60);  // risen to its place
    Rect box = onRoot(toast->box());
    EXPECT_TRUE(clearOf(box, rule)) << "on the header rule at " << box.y;
    EXPECT_TRUE(clearOf(box, findText("选择"))) << box.y;
    toast->RemoveMe();
    ruled->close(false);

    // A notice over a room whose buttons it covers: the toast rests inside the notice, over
    // what it covers, clear of the room's rule and of every button that shows.
    writeLayout("room", R"(<PanelPage size="900 600">
      <Label style="title" at="450 570" text="房间"/>
      <CcbButton style="main-button" at="450 290" preferred-size="860 60" title="选择"/>
      <CcbButton style="main-button" at="450 92" preferred-size="860 46" title="离开"/>
    </PanelPage>)");
    writeLayout("notice", R"(<PanelPage size="480 300">
      <Label style="title" at="240 250" text="失败"/>
      <CcbButton style="main-button" at="240 55" preferred-size="300 50" title="确 定"/>
    </PanelPage>)");
    auto room = shown("room");
    auto notice = shown("notice");
    toast = ui::SoonMessage::create();
    toast->Show("请稍后再试", ui::SoonMessage::GetColor("red"), 0);
    frames(60);
    box = onRoot(toast->box());
    const Rect frame = onRoot(notice->frameNode());
    EXPECT_TRUE(clearOf(box, room->getChildByTag(ui::kHeaderRuleTag))) << box.y;
    EXPECT_TRUE(frame.intersection(box).width >= box.width - 1 &&
                frame.intersection(box).height >= box.height - 1)
        << "inside the notice, at " << box.y;
    for (const char* shows : {"房间", "失败", "离开", "确 定"})
        EXPECT_TRUE(clearOf(box, findText(shows))) << shows;
}

TEST_F(WindowStackTest, AToastMovesOffATitleThatAWindowOpenedUnderItBrings) {
    auto toast = ui::SoonMessage::create();
    toast->Show("领取成功", ui::SoonMessage::GetColor("green"), 0);
    frames(60);
    const Rect before = onRoot(toast->box());
    // A window opened after the toast, its title just where the toast rests (the window
    // stands 20 points above the screen's foot).
    const std::string titleY = std::to_string(static_cast<int>(before.y + before.height / 2 - 20));
    writeLayout("later", R"(<PanelPage size="900 600">
      <Label style="title" at="450 )" +
                             titleY + R"(" text="我的理财计划"/>
    </PanelPage>)");
    shown("later");
    ASSERT_FALSE(onRoot(findText("我的理财计划")).intersection(before).empty());
    frames(2);
    const Rect after = onRoot(toast->box());
    EXPECT_TRUE(after.intersection(onRoot(findText("我的理财计划"))).empty()) << after.y;
    EXPECT_NEAR(after.height, before.height, 0.5);
}

TEST_F(WindowStackTest, AToastIsABoundedBoxThatCoversNoTitle) {
    writeLayout("titled", R"(<PanelPage size="900 600">
      <Label style="title" at="450 200" text="失败"/>
    </PanelPage>)");
    shown("titled");
    auto toast = ui::SoonMessage::create();
    toast->Show(
        "购买成功，物品已放入背包。每日可以购买五次，每次购买的价格随次数增加，次日零点重置。",
        ui::SoonMessage::GetColor("green"), 0);
    frames(1);  // risen to its place
    const Rect box = onRoot(toast->box());
    EXPECT_LE(box.width, 600);
    EXPECT_GT(toast->label()->laidOutSize().height, 30) << "the long text wraps";
    const Rect text = onRoot(toast->label());
    EXPECT_GE(text.minX() - box.minX(), 20);
    EXPECT_GE(box.maxX() - text.maxX(), 20);
    EXPECT_TRUE(box.intersection(onRoot(findText("失败"))).empty());

    // A text a little too long for one line makes two even ones, not a line of "收!".
    auto even = ui::SoonMessage::create();
    even->Show("您已经获得礼金60球券，300球券已发放到背包请查收!",
               ui::SoonMessage::GetColor("green"), 0);
    const engine::Size lines = even->label()->laidOutSize();
    EXPECT_GT(lines.height, 40) << "two lines";
    EXPECT_LT(lines.width, 400) << "of even length";
}

}  // namespace
}  // namespace ui_test
