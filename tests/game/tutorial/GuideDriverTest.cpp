// The tutorial's driver and mask at the practice club's hub and on fixture windows: finding
// a step's control, highlighting it, what a touch reaches meanwhile, and what the server's
// replies start and end.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"
#include "game/shell/ShellProxyHost.h"
#include "game/tutorial/GuideAction.h"
#include "game/tutorial/GuideSteps.h"
#include "game/tutorial/GuideTipPanel.h"
#include "game/tutorial/TutorialFixture.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/login.h"
#include "protocol/ids/missions.h"
#include "protocol/ids/players.h"
#include "support/SceneSearch.h"
#include "ui/page/SubPage.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace tutorial_test {
namespace {

using game::GuideAction;
using game::MainPanel;

// A window whose controls carry the names of a step's path: a button, two of the same name
// in a half-size block, and the window's own close button.
constexpr const char* kFixture = R"(<PanelPage size="600 400">
  <CcbButton style="main-button" name="hire" at="150 100" preferred-size="140 56" title="招募"/>
  <SubPage name="block" ignore-anchor="false" anchor="0 0" size="300 120" at="260 220" scale="0.5">
    <CcbButton style="main-button" name="pick" at="80 60" preferred-size="120 56" title="甲"/>
    <CcbButton style="main-button" name="pick" at="220 60" preferred-size="120 56" title="乙"/>
  </SubPage>
</PanelPage>)";
// Stands in for two windows: the page behind the tabs, and the line-up whose drag ends on "pg" or
// "sg".
constexpr const char* kLineUp = R"(<PanelPage size="600 400">
  <CcbButton style="main-button" name="player1" at="120 100" preferred-size="120 56" title="球员"/>
  <CcbButton style="main-button" name="pg" at="300 300" preferred-size="120 56" title="控卫"/>
  <CcbButton style="main-button" name="sg" at="460 300" preferred-size="120 56" title="分卫"/>
</PanelPage>)";

// Looks at direct children only and tells them apart by the text they show, since the fixture's
// two "pick" buttons share a name. Null when no child shows the title.
engine::Node* named(engine::Node* parent, std::string_view title) {
    for (const auto& child : parent->children())
        if (support::showsText(child.get(), title)) return child.get();
    return nullptr;
}

class GuideDriver : public TutorialTest {
  protected:
    // 999 is the answer when the dispatcher has no priority for the node. The tests compare the
    // value before and after a highlight, so it only has to be the same both times.
    int touchPriority(engine::Node* node) {
        return engine::Director::instance()
            .touchDispatcher()
            .priorityOf(dynamic_cast<engine::Layer*>(node))
            .value_or(999);
    }
    // A script of its own for the test; the built one comes back at the end.
    void script(std::initializer_list<engine::Ref<GuideAction>> actions) {
        // This replaces the driver's whole list. Positions count from zero, so step() is 0 at a
        // script's first action and 1 at its second.
        auto list = engine::Array::create();
        for (const auto& action : actions) list->add(action);
        guide().setStepActions(list);
    }
    // The driver is shared between tests, so the built steps go back in after each one, whether or
    // not it set a script. Without this a two-action list would reach the next test, which expects
    // positions such as 58.
    void TearDown() override {
        guide().setStepActions(game::buildGuideSteps());
        TutorialTest::TearDown();
    }
};

TEST_F(GuideDriver, FindsAStepsControlInTheFirstOpenWindowOfItsName) {
    ASSERT_TRUE(openHub());
    // Two windows of one name are open together. The path has to lead into the one opened first,
    // and into the second only after the first has closed.
    ui::Panel* first = openFixture("fixture_win", kFixture);
    ui::Panel* second = openFixture("fixture_win", kFixture);
    ASSERT_TRUE(first && second);
    auto* block = dynamic_cast<ui::SubPage*>(first->getPage()->getControlByName("block"));
    ASSERT_TRUE(block);

    EXPECT_EQ(at("fixture_win.hire"), first->getPage()->getControlByName("hire"));
    EXPECT_EQ(at("fixture_win.block.pick"), named(block, "甲")) << "the first of the name";
    // The fixture names no control "close"; the word leads to the window's own button, outside its
    // page.
    EXPECT_EQ(at("fixture_win.close"), first->getCloseButton());
    EXPECT_EQ(at("gui_map2.dock.formation"),
              hub->getControlByName("formation", hub->getControlByName("dock")));
    EXPECT_EQ(at("gui_map2.draft"), hub->getControlByName("draft"));
    // A window without a control, a name the page lacks, a step below a button, a window that is
    // not open, a path that runs on past its control, and an empty path.
    for (const char* nowhere : {"fixture_win", "fixture_win.none", "fixture_win.hire.x",
                                "closed_win.hire", "fixture_win.block.pick.more", ""})
        EXPECT_EQ(at(nowhere), nullptr) << nowhere;

    first->close(false);
    EXPECT_EQ(at("fixture_win.hire"), second->getPage()->getControlByName("hire"));
}

TEST_F(GuideDriver, FindsATabByItsCaption) {
    layouts.write("ui/Resources/ccbi/squad_page.xml", kLineUp);
    auto tabs = engine::Array::create();
    tabs->add(ui::TabItem::create("第一节", "squad_page"));
    tabs->add(ui::TabItem::create("第四节", "squad_page"));
    auto window = ui::TabPanel::create(tabs);
    window->show();
    // Tab tags count downwards: the first tab has kFirstTabTag, the second one less. The captions
    // are looked up on the window, while "player1" below is still found on the page inside it.
    EXPECT_EQ(at("squad_page.第四节"), window->getChildByTag(ui::TabPanel::kFirstTabTag - 1));
    EXPECT_EQ(at("squad_page.第一节"), window->getChildByTag(ui::TabPanel::kFirstTabTag));
    EXPECT_EQ(at("squad_page.player1"), window->getPage()->getControlByName("player1"));
}

TEST_F(GuideDriver, OnlyTheHighlightedControlTakesTouchesAndOperatingItAdvances) {
    ASSERT_TRUE(openHub());
    engine::Node* market = at("gui_map2.dock.market");
    // Noted before the highlight raises it, so the later checks can tell that the button got its
    // own priority back.
    const int before = touchPriority(market);
    playFrom(20001);  // the highlight on the dock's market
    EXPECT_EQ(step(), 58);
    EXPECT_EQ(guide().getMarkedControl(), market);
    EXPECT_TRUE(mask()->isVisible());
    EXPECT_TRUE(mask()->getChildByTag(game::MaskLayer::kTipTag)) << "the tip beside it";
    EXPECT_EQ(touchPriority(market), game::MaskLayer::kMarkedPriority);
    EXPECT_GT(mask()->getHand()->numberOfRunningActions(), 0u) << "the hand bobs";
    shot("tutorial_mask_on_hub");

    tap(at("gui_map2.dock.team"));
    EXPECT_FALSE(logged("team_main")) << "the mask takes the touch";
    // Calling the driver directly goes round the mask. Reports of another control, or of none,
    // must not end the step; only the marked control's does.
    guide().finishOperatingControl(at("gui_map2.dock.team"));
    guide().finishOperatingControl(nullptr);
    EXPECT_EQ(step(), 58);

    tap(market);
    // The market reports the press once its goods show; then its shortcut and its buy
    // dialog's button are highlighted in turn, and the purchase brings the next tip page.
    ASSERT_TRUE(until([&] { return step() == 59; }));
    // The old priority returns as soon as the highlight moves on. Were it kept, the market's
    // button would still take touches ahead of the mask during the next step.
    EXPECT_EQ(touchPriority(market), before);
    engine::Node* shortcut = at("market_main.sub.btn");
    ASSERT_TRUE(shortcut);
    EXPECT_EQ(guide().getMarkedControl(), shortcut);
    tap(shortcut);
    ASSERT_TRUE(until([&] { return step() == 60; }));
    tap(at("market_lv3_buy.get"));
    // The purchase ends the last highlight of the three. Step 61 is a tip page, which needs
    // neither the mask nor the hand, so both have to be at rest.
    ASSERT_TRUE(until([&] { return step() == 61; }));
    EXPECT_TRUE(tipPage());
    EXPECT_FALSE(mask()->isVisible());
    EXPECT_EQ(mask()->getHand()->numberOfRunningActions(), 0u) << "hidden, nothing moves";
    EXPECT_EQ(guide().getMarkedControl(), nullptr);
    EXPECT_EQ(touchPriority(market), before);
}

TEST_F(GuideDriver, ATipPagesNextPlaysTheNextActionOnce) {
    ASSERT_TRUE(openHub());
    playFrom(20000);
    engine::Node* page = tipPage();
    ASSERT_TRUE(page);
    // The pieces have to come to rest before "next" is tapped, as the tap aims at where the button
    // is drawn.
    frames(30);  // the pieces have slid in
    shot("tutorial_tip_page");
    engine::Node* background = page->getChildByTag(game::GuideTipPanel::kBackgroundTag);
    ASSERT_TRUE(background) << page->childCount();
    engine::Node* next = background->getChildByTag(game::GuideTipPanel::kNextTag);
    ASSERT_TRUE(next);
    tap(next);
    // The second tap falls while the page is already leaving. It must not count as another "next":
    // the step goes from 57 to 58 and no further.
    tap(next);
    EXPECT_EQ(step(), 57) << "nothing before the pieces have slid out";
    frames(30);
    EXPECT_EQ(step(), 58);
    EXPECT_EQ(guide().getMarkedControl(), at("gui_map2.dock.market"));
    EXPECT_FALSE(tipPage());
}

// A press the system takes away (a call, a gesture) operates nothing: not the highlighted
// control, not a tip page's next, not the mask around them; the next real tap still does.
TEST_F(GuideDriver, APressTakenAwayDoesNotAdvanceTheTutorial) {
    ASSERT_TRUE(openHub());
    auto& touches = engine::Director::instance().touchDispatcher();
    // Puts a finger down in the middle of the node, lets one frame see the press, then cancels all
    // touches, so the node gets a began and a cancelled but no ended.
    const auto pressThenLoseIt = [&](engine::Node* node, int framesAfter = 1) {
        const engine::Size size = node->contentSize();
        touches.touchBegan(1, node->convertToWorldSpace({size.width / 2, size.height / 2}));
        frames();
        touches.cancelAll();
        frames(framesAfter);
    };
    playFrom(20000);
    frames(30);
    engine::Node* page = tipPage();
    ASSERT_TRUE(page);
    engine::Node* next = page->getChildByTag(game::GuideTipPanel::kBackgroundTag)
                             ->getChildByTag(game::GuideTipPanel::kNextTag);
    // A real tap needs 30 frames to bring the next step, so after 40 an unchanged step means that
    // the page never started to leave.
    pressThenLoseIt(next, 40);  // longer than the page takes to slide out
    EXPECT_EQ(step(), 57);
    EXPECT_EQ(tipPage(), page);
    tap(next);
    frames(30);
    ASSERT_EQ(step(), 58);

    engine::Node* market = at("gui_map2.dock.market");
    ASSERT_EQ(guide().getMarkedControl(), market);
    pressThenLoseIt(market);
    // This press lands on the mask above the button. Losing it must leave the mask up and the
    // marked control on its raised priority.
    pressThenLoseIt(at("gui_map2.dock.team"));  // on the mask
    EXPECT_EQ(step(), 58);
    EXPECT_EQ(guide().getMarkedControl(), market);
    EXPECT_TRUE(mask()->isVisible());
    EXPECT_EQ(touchPriority(market), game::MaskLayer::kMarkedPriority);
    tap(market);
    EXPECT_TRUE(until([&] { return step() > 58; })) << "the highlighted control still takes a tap";
}

TEST_F(GuideDriver, AControlThatCannotBeFoundIsReportedAndTheStepWaits) {
    openFixture("fixture_win", kFixture);
    // The second action could be played, which makes the check meaningful: the driver must wait at
    // position 0 and not skip ahead to it. The message names the full path, so a wrong step can be
    // found from it.
    script({GuideAction::create(1, GuideAction::kMark, "", "fixture_win.missing", 0),
            GuideAction::create(2, GuideAction::kMark, "", "fixture_win.hire", 0)});
    playFrom(1);
    ASSERT_EQ(messageBoxes.size(), 1u);
    EXPECT_EQ(messageBoxes[0], "Error: Can't find control named \"fixture_win.missing\"");
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(guide().getMarkedControl(), nullptr);
}

TEST_F(GuideDriver, AWindowThatGoesWithItsHighlightedControlLeavesNothingDangling) {
    ui::Panel* window = openFixture("fixture_win", kFixture);
    script({GuideAction::create(1, GuideAction::kMark, "", "fixture_win.hire", 0),
            GuideAction::create(2, GuideAction::kTip, "guide/guide_words_2.png", "", 0)});
    playFrom(1);
    ASSERT_TRUE(guide().getMarkedControl());
    // The window skips its usual closing, so the driver gets no word of it and has to notice on a
    // later frame. That is why frames run before the checks.
    window->removeFromParent();  // gone without telling the driver
    frames(3);
    EXPECT_EQ(guide().openPanel("fixture_win"), nullptr);
    EXPECT_EQ(guide().getMarkedControl(), nullptr);
    EXPECT_EQ(step(), 1) << "a highlight that went away ends its step";
    EXPECT_FALSE(mask()->isVisible()) << "the screen is not left blocked";
    EXPECT_TRUE(tipPage());
    // Nothing is marked now, so the null passed in equals the marked control. A plain comparison
    // would take this for the highlighted control being operated and end the tip's step.
    guide().finishOperatingControl(nullptr);
    EXPECT_EQ(step(), 1);
    guide().closePanels();
}

TEST_F(GuideDriver, ClosingTheWindowsKeepsTheHubAndPlaysOnAtOnce) {
    ASSERT_TRUE(openHub());
    // The side panels belong to the hub's state; opening them first lets the test see that closing
    // the windows leaves them alone.
    hub->openLeftRightBar();
    openFixture("fixture_win", kFixture);
    // playStep is called directly here, without playFrom, so the test itself marks a tutorial as
    // running. Zero would mean that there is none.
    guide().setGuideStatus(1);
    guide().playStep(62);  // close the windows
    frames();
    EXPECT_FALSE(window("fixture_win"));
    EXPECT_TRUE(window("gui_map2"));
    EXPECT_TRUE(scene->getChildByTag(MainPanel::kCoolDownList));
    // Closing the windows waits for no touch: step 62 ends by itself, and step 63 has already
    // highlighted the dock's package button.
    EXPECT_EQ(step(), 63);
    EXPECT_EQ(guide().getMarkedControl(), at("gui_map2.dock.package"));
}

TEST_F(GuideDriver, TheHoleFindsACloseButtonThroughItsWindowAndABlocksScaleTwice) {
    ui::Panel* window = openFixture("fixture_win", kFixture);
    guide().markControl("fixture_win.close", -1);
    engine::Node* close = window->getCloseButton();
    // The button's middle is known in its own space and the hole's place in the mask's, so both
    // are turned into world positions before they are compared.
    const engine::Vec2 middle = close->convertToWorldSpace(
        {close->contentSize().width / 2, close->contentSize().height / 2});
    const engine::Vec2 hole = mask()->convertToWorldSpace(mask()->getStencil()->position());
    EXPECT_NEAR(hole.x, middle.x, 0.01);
    EXPECT_NEAR(hole.y, middle.y, 0.01);
    // The close button hangs on the window, not on the page, so the hole has to take over the
    // window's scale to fit it.
    EXPECT_FLOAT_EQ(mask()->getStencil()->scale(), window->scale());

    guide().markControl("fixture_win.block.pick", -1);
    // The fixture's block has a scale of 0.5, and 0.5 times 0.5 gives 0.25 for the hole as well as
    // for the hand.
    EXPECT_FLOAT_EQ(mask()->getStencil()->scale(), 0.25f) << "the block's scale counts twice";
    EXPECT_FLOAT_EQ(mask()->getHand()->scale(), 0.25f);
}

TEST_F(GuideDriver, AWaitBlocksTheHubWithoutDarkeningIt) {
    ASSERT_TRUE(openHub());
    guide().setGuideStatus(1);
    guide().playStep(24);  // the ten seconds after the world challenge
    frames();
    EXPECT_TRUE(mask()->isVisible());
    // The mask itself stays visible because it still has to take the touches; only the hole's
    // shape and the dark overlay are hidden. The tap on the dock shows that the blocking works
    // without them.
    EXPECT_FALSE(mask()->getStencil()->isVisible());
    EXPECT_FALSE(mask()
                     ->getChildByTag(game::MaskLayer::kClipTag)
                     ->getChildByTag(game::MaskLayer::kOverlayTag)
                     ->isVisible());
    tap(at("gui_map2.dock.team"));
    EXPECT_FALSE(logged("team_main"));
}

TEST_F(GuideDriver, TheLineUpsDragGoesWhereTheFirstPlayerDoesNotPlay) {
    ui::Panel* lineUp = openFixture("squad_main", kLineUp);
    ASSERT_TRUE(lineUp);
    // Only the first player counts: his 1 gives variant 1 although the second has a 3. Variant 1
    // sends the drag to "sg", variant 3 to "pg".
    tell(msg::PlayerList, R"({"managerPlayer": [{"suit1": 1}, {"suit1": 3}]})");
    EXPECT_EQ(guide().getSuitVariant(), 1);
    guide().setGuideStatus(1);
    guide().playStep(8);
    EXPECT_EQ(guide().getMarkedControl(), lineUp->getPage()->getControlByName("sg"));
    tell(msg::PlayerList, R"({"managerPlayer": [{"suit1": 3}]})");
    // Playing the step again makes the driver choose the target afresh from the new variant.
    guide().playStep(8);
    EXPECT_EQ(guide().getMarkedControl(), lineUp->getPage()->getControlByName("pg"));
    tell(msg::PlayerList, R"({"managerPlayer": []})");
    EXPECT_EQ(guide().getSuitVariant(), 3) << "an empty list changes nothing";
}

TEST_F(GuideDriver, TheRoleDataStartsAChapterOnceAndAZeroOpensTheSidePanels) {
    ASSERT_TRUE(openHub());
    // The hub's own role data has to be in before the panels are removed, or a late answer could
    // open them again and spoil the checks below.
    EXPECT_TRUE(until([&] { return scene->getChildByTag(MainPanel::kCoolDownList); }))
        << "the hub's role data reaches the driver: the practice club is past its tutorial";
    scene->removeChildByTag(MainPanel::kCoolDownList);
    frames();
    // A number other than zero starts a tutorial when none is running: 13004 is kept as the status
    // and the script goes to position 21.
    tell(msg::PlayerGameData, R"({"isNewHand": 13004})");
    EXPECT_EQ(guide().getGuideStatus(), 13004);
    EXPECT_EQ(step(), 21) << "chapter 15000";
    EXPECT_TRUE(tipPage());
    EXPECT_TRUE(game::ShellProxyHost().tutorialRunning()) << "no reconnect prompt meanwhile";
    // While a tutorial runs, a zero is ignored altogether: the status stays and the side panels
    // stay shut. After the reset below, the same message is taken and opens them.
    tell(msg::PlayerGameData, R"({"isNewHand": 0})");
    EXPECT_EQ(guide().getGuideStatus(), 13004) << "a running tutorial stays";
    EXPECT_FALSE(scene->getChildByTag(MainPanel::kCoolDownList));

    guide().resetForNextAccount();
    EXPECT_FALSE(tipPage());
    tell(msg::PlayerGameData, R"({"isNewHand": 0})");
    EXPECT_EQ(guide().getGuideStatus(), 0);
    EXPECT_TRUE(scene->getChildByTag(MainPanel::kCoolDownList));
}

TEST_F(GuideDriver, OnlyAMissionListThatArrivesDuringATutorialEndsIt) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(until([&] { return scene->getChildByTag(MainPanel::kCoolDownList); }));
    scene->removeChildByTag(MainPanel::kCoolDownList);
    frames();
    // The mask's address and the number of gift requests are noted first, so that the checks can
    // tell a kept mask from a new one and a new request from an earlier one.
    game::MaskLayer* before = game::MaskLayer::sharedInstance();
    const std::size_t gifts = server->count(msg::GiftOnlineShow);
    // The driver is called directly, with no data. Outside a tutorial the list's arrival must have
    // no effect, neither on the mask nor on the side panels.
    guide().Callback(msg::ListDailyMission, nullptr, 0);
    frames();
    EXPECT_EQ(game::MaskLayer::sharedInstance(), before) << "no tutorial: the mask stays";
    EXPECT_FALSE(scene->getChildByTag(MainPanel::kCoolDownList));

    playFrom(20001);
    // The same message during a tutorial ends it: the status returns to zero, the mask is let go,
    // the side panels open and the online gifts are asked for once more.
    tell(msg::ListDailyMission, "{}");
    EXPECT_EQ(guide().getGuideStatus(), 0);
    EXPECT_EQ(mask(), nullptr) << "the mask went with the tutorial";
    EXPECT_TRUE(scene->getChildByTag(MainPanel::kCoolDownList));
    EXPECT_TRUE(arrived(msg::GiftOnlineShow, gifts + 1));

    // The end dropped the shared mask, so a later tutorial has to build another and show it.
    playFrom(20001);
    ASSERT_TRUE(mask()) << "the next tutorial has a mask again";
    EXPECT_TRUE(mask()->isVisible());
}

// A phone wider than the design: the hub reaches its edges, and so does the mask.
class WideScreenGuide : public GuideDriver {
  protected:
    // Starts the screen at its own size and then makes the tutorial's preparations, in place of
    // the inherited SetUp.
    void SetUp() override {
        start(1386, 640);
        prepare();
    }
};

TEST_F(WideScreenGuide, TheMaskDimsAndBlocksTheScreenEdgeToEdge) {
    ASSERT_TRUE(openHub());
    playFrom(20001);
    frames(20);
    shot("tutorial_mask_wide");
    const auto& director = engine::Director::instance();
    engine::Node* overlay = mask()
                                ->getChildByTag(game::MaskLayer::kClipTag)
                                ->getChildByTag(game::MaskLayer::kOverlayTag);
    const engine::Size size = overlay->contentSize();
    // Two opposite corners of the overlay are carried over to surface coordinates. An axis may run
    // the other way there, so min and max decide which corner is the low one.
    const engine::Vec2 low = director.worldToSurface(overlay->convertToWorldSpace({0, 0}));
    const engine::Vec2 high =
        director.worldToSurface(overlay->convertToWorldSpace({size.width, size.height}));
    EXPECT_LE(std::min(low.x, high.x), 0.5f);
    // Half a unit is allowed for rounding: 1386 less 0.5 across, and 640 less 0.5 in height below.
    // An overlay of the design's width only would fall short here.
    EXPECT_GE(std::max(low.x, high.x), 1385.5f);
    EXPECT_LE(std::min(low.y, high.y), 0.5f);
    EXPECT_GE(std::max(low.y, high.y), 639.5f);
}

}  // namespace
}  // namespace tutorial_test
