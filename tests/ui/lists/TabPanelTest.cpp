// The tab window: its row of tabs, each tab's page built afresh and asking for its data on
// a loopback server, and tabs replaced by a second call.
#include <gtest/gtest.h>

#include "engine/layout/SelectorTable.h"
#include "ui/lists/ListsFixture.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace ui_test {
namespace {

using engine::Ref;
using ui::TabPanel;

// In decimal this is 3330, the command that the tab_teams layout below sends, so a request with
// this id shows that the second tab's page asked.
inline constexpr int kTeamRank = 0x0d02;

// A page whose button switches to the next tab, and goes on using itself afterwards.
class SwitchingPage : public ui::PanelPage {
  public:
    static Ref<SwitchingPage> create() {
        auto page = Ref<SwitchingPage>::adopt(new SwitchingPage);
        return page->init() ? page : nullptr;
    }
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override {
        // The table is static, so it is built once and serves every page of this class; the page
        // itself is passed to bind at each call.
        static const engine::SelectorTable<SwitchingPage> selectors{
            {"nextTab", &SwitchingPage::nextTab}};
        // Only nextTab is found here. Any other name goes on to PanelPage, so the selectors the
        // base class answers keep working in layouts with this page as their root.
        return selectors.bind(this, target, name).orElse([&] {
            return PanelPage::resolveControlSelector(target, name);
        });
    }
    void nextTab(engine::Control*) {
        // The cast finds the window only while the page is its direct child. Choosing tab 1
        // replaces this very page while its handler is still running, so the lines after it work
        // on a page that the window no longer shows.
        if (auto* window = dynamic_cast<TabPanel*>(parent())) window->selectTab(1);
        setRootDict(engine::Dictionary::create());  // still alive: to the end of the frame
        switched = true;
    }
    bool switched = false;
};

class TabPanelTest : public ListsTest {
  protected:
    void SetUp() override {
        ListsTest::SetUp();
        // The layout below has SwitchingPage as its root element, so its loader must be in the
        // shared library before a panel reads that layout.
        engine::NodeLoaderLibrary::shared().registerNodeLoader(
            "SwitchingPage", ui::PageLoaderFor<SwitchingPage>::loader());
        // The item-key of the page and the key of the list are the same managerList. The button's
        // nextTab is resolved by the page's resolveControlSelector.
        writeLayout("tab_managers", R"(
<SwitchingPage size="878 480" int:command="3329" item-key="managerList">
  <ListContainer at="0 0" size="878 480" key="managerList" ccb="rank_row"
                 float:cell-height="80"/>
  <TestButton at="700 420" size="120 44" title="下一页" on-tap="nextTab"/>
</SwitchingPage>)");
        writeLayout("tab_teams", R"(<PanelPage size="878 480" int:command="3330"/>)");
    }
    // Tabs are found by tag, counted down from 9: the first three have 9, 8 and 7. A missing tab
    // gives null, hence the check before a tab's first use.
    static engine::ControlButton* tab(TabPanel* panel, int index) {
        return dynamic_cast<engine::ControlButton*>(panel->getChildByTag(9 - index));
    }
};

TEST_F(TabPanelTest, TabsSwitchPagesThatAskForTheirDataEachTime) {
    connect();
    auto items = ui::TabItem::list(
        {{"经理排名", "tab_managers"}, {"球队排名", "tab_teams"}, {"空", "none"}});
    // No layout called "none" is written, so the third tab has a button but no page to build.
    auto panel = TabPanel::create(items);
    panel->show();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tab(panel, i));
        // The tabs stand 132 points apart from 22 on: 22, 154 and 286.
        EXPECT_EQ(tab(panel, i)->position().x, 22 + 132 * i);
    }
    EXPECT_FALSE(tab(panel, 0)->isEnabled()) << "the first tab is chosen";
    auto request = receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, kManagerRank);

    tap(tab(panel, 0));
    EXPECT_FALSE(receive(200)) << "the chosen tab takes no tap";
    tap(tab(panel, 1));
    request = receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, kTeamRank);
    EXPECT_EQ(panel->getNumCurTab(), 1);
    EXPECT_TRUE(tab(panel, 0)->isEnabled());
    // The managers' request from the first showing is still unanswered here. The page built anew
    // holds its own request back until the reply below settles the old one, so the silence must be
    // checked before that reply.
    ASSERT_TRUE(panel->selectTab(0));
    EXPECT_FALSE(receive(200)) << "the answer to the page that went comes first";
    reply(kManagerRank, nullptr);
    request = receive();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->id, kManagerRank) << "a page shown again asks again";
    // With three tabs the valid indices are 0 to 2. An index outside them is refused and the
    // current tab stays chosen.
    EXPECT_FALSE(panel->selectTab(5));
    EXPECT_EQ(panel->getNumCurTab(), 0);

    // The choice itself succeeds even though no page can be built, so a true result does not
    // promise that getPage returns one.
    ASSERT_TRUE(panel->selectTab(2));
    EXPECT_EQ(panel->getPage(), nullptr) << "a tab whose layout is missing leaves no page";
    panel->close(true);
}

TEST_F(TabPanelTest, APageMaySwitchTheTabFromItsOwnHandler) {
    auto panel = TabPanel::create(
        ui::TabItem::list({{"经理排名", "tab_managers"}, {"球队排名", "tab_teams"}}));
    panel->show();
    frames();
    // This is a plain pointer that does not keep the page alive. After the tap it is only compared
    // with the new page, never followed.
    auto* page = dynamic_cast<SwitchingPage*>(panel->getPage());
    ASSERT_TRUE(page);
    tap(findText("下一页"));
    EXPECT_EQ(panel->getNumCurTab(), 1);
    EXPECT_NE(panel->getPage(), page);
    panel->close(true);
}

TEST_F(TabPanelTest, ASecondSetTabsReplacesTheTabs) {
    auto panel = TabPanel::create(nullptr);
    EXPECT_EQ(panel->getTabBtnArr(), nullptr) << "no tabs until they are known";
    panel->show();
    panel->setTabs(ui::TabItem::list({{"经理排名", "tab_managers"}, {"球队排名", "tab_teams"}}));
    // The second list is shorter than the first on purpose: a button left over from the first call
    // would then show up in the counts below.
    panel->setTabs(ui::TabItem::list({{"球队排名", "tab_teams"}}));
    ASSERT_EQ(panel->getTabBtnArr()->count(), 1u);
    int tabButtons = 0;
    // The array of buttons could be right while old buttons still hang from the window, so the
    // children are counted as well. Tags 7 to 9 cover three tabs, and each match adds one.
    for (const auto& child : panel->children())
        tabButtons += child->tag() >= 7 && child->tag() <= 9;
    EXPECT_EQ(tabButtons, 1);
    EXPECT_EQ(tab(panel, 0)->titleForState(engine::ControlState::normal), "球队排名");
    EXPECT_TRUE(panel->getPage());
    panel->close(true);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// Pictures to look at: a tab window whose first tab lists managers, and a grid.
TEST_F(TabPanelTest, Shots) {
    writeLayout("bag_cell", R"(
<SubPage size="160 80">
  <TestLabel key="managerName" at="14 28" font-size="18"/>
</SubPage>)");
    // Five cells of 160 with four spaces of 10 between them take 840 points, which fits the grid's
    // width of 878. This page has no command, so the test hands it its data itself.
    writeLayout("tab_grid", R"(
<PanelPage size="878 480">
  <GridControl at="0 0" size="878 470" key="managerList" ccb="bag_cell"
               int:cells-per-row="5" float:cell-height="80" float:space="10"
               cell-frame="tongyong/ty_bg_lv3.png" cell-frame-selected="qiuyuan/qy_tab_2.png"/>
</PanelPage>)");
    connect();
    auto panel =
        TabPanel::create(ui::TabItem::list({{"经理排名", "tab_managers"}, {"背包", "tab_grid"}}));
    panel->show();
    ASSERT_TRUE(receive());
    auto fields = holding("managerList", managers(1, 10));
    fields->setInt("totalcount", 10);
    reply(kManagerRank, fields);
    // The reply travels over the connection and takes some frames to arrive, so the test waits for
    // a row to appear before it taps one.
    ASSERT_TRUE(until([&] { return findText("银湾海燕1"); }));
    tap(findText("墨谷山猫2"));
    std::printf("shot %s\n", shot("tabs_list").c_str());

    ASSERT_TRUE(panel->selectTab(1));
    // Twenty-three entries at five in a row make four full rows and a last one of three, so the
    // picture also shows an unfinished row.
    panel->getPage()->reloadControls(holding("managerList", managers(1, 23)));
    frames();
    tap(findText("金沙旋风3"));
    std::printf("shot %s\n", shot("tabs_grid").c_str());
    panel->close(true);
}

}  // namespace
}  // namespace ui_test
