// Windows, sub-pages, segments and the confirmation alert, built from layouts.
#include <gtest/gtest.h>

#include "engine/core/Dictionary.h"
#include "engine/layout/SelectorTable.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SubPage.h"
#include "ui/support/TestWidgets.h"
#include "ui/support/UiFixture.h"

namespace ui_test {
namespace {

using engine::Ref;

// A page that writes down what reaches it.
class NotingPage : public ui::PanelPage {
  public:
    // Names in the table are tried first. Any other name goes on to PanelPage, which is how
    // "segmentedButtonAction" in the tabs layout below still finds its handler though this class
    // does not list it.
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override {
        // One table serves all pages of this class. The page itself comes in through bind, so each
        // handler writes to the notes of the page it was resolved on.
        static const engine::SelectorTable<NotingPage> selectors{{"buy", &NotingPage::buy}};
        return selectors.bind(this, target, name).orElse([&] {
            return PanelPage::resolveControlSelector(target, name);
        });
    }
    void buy(engine::Control*) { notes.push_back("buy"); }
    void detailPanelDidClose(ui::PanelPage*) override { notes.push_back("detail closed"); }
    void panelDidClose() override { notes.push_back("closed"); }
    void accepted(engine::Object*) { notes.push_back("accepted"); }
    void cancelled(engine::Object*) { notes.push_back("cancelled"); }
    std::vector<std::string> notes;
};

class WindowsTest : public UiTest {
  protected:
    // The layouts below use NotingPage as their root element, so its loader must be in the shared
    // library before a test body creates its first panel.
    void SetUp() override {
        UiTest::SetUp();
        engine::NodeLoaderLibrary::shared().registerNodeLoader(
            "NotingPage", ui::PageLoaderFor<NotingPage>::loader());
    }
    // Gives null for a panel without a page or with a page of another class. The tests use the
    // result unchecked, so pass only panels built from a NotingPage layout.
    NotingPage* pageOf(ui::Panel* panel) { return dynamic_cast<NotingPage*>(panel->getPage()); }
};

TEST_F(WindowsTest, TheThreeFormsOfAWindow) {
    writeLayout("framed", R"(<NotingPage size="400 300"/>)");
    writeLayout("bare", R"(<NotingPage size="400 300" check:show-frame="false"/>)");
    writeLayout("notice", R"(<NotingPage size="480 320"/>)");

    auto framed = ui::Panel::create("framed");
    ASSERT_TRUE(framed->getCloseButton());
    // Siblings draw by order: background 0, page 1, button 10. Content added to the page therefore
    // cannot cover the close button.
    EXPECT_EQ(framed->getCloseButton()->zOrder(), 10);
    EXPECT_EQ(framed->getChildByTag(ui::kCloseButtonTag), framed->getCloseButton());
    EXPECT_EQ(framed->getChildByTag(ui::kWindowBackgroundTag)->zOrder(), 0);
    EXPECT_EQ(framed->getPage()->zOrder(), 1);
    EXPECT_EQ(framed->getPage()->tag(), ui::kPageTag);

    EXPECT_FALSE(ui::Panel::create("bare")->getCloseButton());

    // The second argument has two readings. "101" becomes the window's tag and adds no backing,
    // while a text such as "精英赛" adds the backing node and reaches the page's root dictionary
    // under kNoticePanelKey.
    auto tagged = ui::Panel::create("notice", "101");
    EXPECT_EQ(tagged->tag(), 101);
    EXPECT_FALSE(tagged->getChildByTag(ui::kNoticeBackingTag));

    auto keyed = ui::Panel::create("notice", "精英赛");
    ASSERT_TRUE(keyed->getChildByTag(ui::kNoticeBackingTag));
    keyed->show();
    EXPECT_EQ(keyed->getPage()->getRootDict()->text(ui::kNoticePanelKey), "精英赛");

    // A layout that is not there still gives a window, one without a page, that shows and closes.
    auto missing = ui::Panel::create("no_such_layout");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->getPage());
    missing->show();
    missing->close(true);
    frames();
    // The removal is looked for after a frame has run. The local Ref still holds the window, so
    // comparing by address is sound.
    EXPECT_EQ(screenHost.removed.back(), missing.get());
}

TEST_F(WindowsTest, ClosingTellsTheOpenerFirstAndAnOpenerThatIsGoneIsSkipped) {
    writeLayout("opener", R"(<NotingPage size="400 300"/>)");
    auto opener = ui::Panel::create("opener");
    auto detail = ui::Panel::create("opener");
    opener->show();
    detail->show();
    // This link makes the opener's page the one told when the detail window closes. Each page
    // keeps its own notes: the opener's gets "detail closed", the detail's gets "closed".
    pageOf(opener)->setDetailPanel(detail);
    detail->close(true);
    EXPECT_EQ(pageOf(opener)->notes, (std::vector<std::string>{"detail closed"}));
    EXPECT_EQ(pageOf(detail)->notes, (std::vector<std::string>{"closed"}));

    // A delegate is held weakly: one that went away is not told.
    auto second = ui::Panel::create("opener");
    second->show();
    auto stray = ui::createInitialised<NotingPage>();
    second->getPage()->setDelegtate(stray);
    // The page was never added to a node, so this drops its last owner before the close below.
    // Only "closed" from the window's own page may remain.
    stray = nullptr;
    second->close(true);
    EXPECT_EQ(pageOf(second)->notes, (std::vector<std::string>{"closed"}));
}

TEST_F(WindowsTest, AnAlertCallsItsTargetOnlyWhileItLivesAndOkFallsBackToCancel) {
    writeLayout("opener", R"(<NotingPage size="400 300"/>)");
    auto window = ui::Panel::create("opener");
    window->show();
    auto alert = ui::AlertPanel::create("确定？", true);
    alert->setTarget(window->getPage());
    // Only the cancel action is set, so the tap on the accept button below has to end in
    // cancelled().
    alert->setCancelAction(&NotingPage::cancelled);
    alert->show();
    tap(findText("确 定"));
    EXPECT_EQ(pageOf(window)->notes, (std::vector<std::string>{"cancelled"}));

    auto orphan = ui::AlertPanel::create("确定？", true);
    orphan->setTarget(window->getPage());
    orphan->setAcceptAction(&NotingPage::accepted);
    orphan->show();
    window->close(true);
    // Closing the window is not enough, since this Ref would keep the page alive as the alert's
    // target. The frames after it let the closing finish before the tap.
    window = nullptr;
    frames(2);
    tap(findText("确 定"));  // its target is gone
    // No alert of either kind is left: the first closed on its own tap, and this one closes though
    // nobody receives its accept action.
    EXPECT_FALSE(findOnScene<ui::AlertPanel>());
}

TEST_F(WindowsTest, ACellButtonReachesThePageOnceForEachOfItsEvents) {
    writeLayout("shop", R"(<NotingPage size="400 300"/>)");
    // A cell layout: its root answers every name; the first use moves the button to the page.
    writeLayout("shop_cell", R"(
<SubPage size="300 80">
  <TestButton name="buy" at="150 40" size="120 48" title="购买" on-tap="buy" on-down="buy"/>
</SubPage>)");
    auto window = ui::Panel::create("shop");
    window->show();
    // The outer Ref takes its own hold on the cell before the temporary one from nodeFromCcb ends
    // with this statement.
    auto cell = Ref<ui::SubPage>(dynamic_cast<ui::SubPage*>(ui::nodeFromCcb("shop_cell").get()));
    ASSERT_TRUE(cell);
    window->getPage()->addChild(cell);
    frames();
    tap(findText("购买"));
    // One tap is a press and a release inside, and the layout binds "buy" to both, hence two
    // notes. A second tap must bring the total to 4; handlers added again at each use would give
    // more.
    EXPECT_EQ(pageOf(window)->notes, (std::vector<std::string>{"buy", "buy"}));
    tap(findText("购买"));
    EXPECT_EQ(pageOf(window)->notes.size(), 4u);
}

TEST_F(WindowsTest, SegmentsSelectTheirDefaultAndSwapWhenAnotherIsChosen) {
    writeLayout("tabs", R"(
<NotingPage size="400 300">
  <TestButton segment="tab" check:default-select="true" tag="1" at="60 250" size="100 44"
              title="一" on-tap="segmentedButtonAction" related-controls="shown"/>
  <TestButton segment="tab" tag="2" at="180 250" size="100 44" title="二"
              on-tap="segmentedButtonAction"/>
  <TestButton name="shown" show-when="tab=2" at="60 100" size="100 44" title="第二页"/>
</NotingPage>)");
    auto window = ui::Panel::create("tabs");
    window->show();
    frames();
    auto* one = dynamic_cast<TestButton*>(findText("一"));
    auto* two = dynamic_cast<TestButton*>(findText("二"));
    auto* shown = dynamic_cast<TestButton*>(findText("第二页"));
    // The chosen button is disabled and raised to order 5 above its neighbours. Choosing the other
    // one undoes both on this button, back to enabled and order 0.
    EXPECT_FALSE(one->isEnabled());
    EXPECT_EQ(one->zOrder(), 5);
    // Its show-when asks for tab=2, while the default selection is the button with tag 1.
    EXPECT_FALSE(shown->isVisible());
    tap(two);
    EXPECT_TRUE(one->isEnabled());
    EXPECT_FALSE(two->isEnabled());
    EXPECT_EQ(two->zOrder(), 5);
    EXPECT_EQ(one->zOrder(), 0);
}

}  // namespace
}  // namespace ui_test
