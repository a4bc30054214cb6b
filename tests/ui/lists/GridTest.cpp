// The grid, the scroll grid and the log list against real layouts.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/scene/Label.h"
#include "ui/lists/GridControl.h"
#include "ui/lists/GridPlaceholder.h"
#include "ui/lists/GridScrollView.h"
#include "ui/lists/ListsFixture.h"
#include "ui/lists/LogCell.h"
#include "ui/lists/LogList.h"

namespace ui_test {
namespace {

using engine::Ref;
using ui::GridControl;

// Each test opens one page with one control through onPage, then feeds it new data through the
// kept panel. The cell layouts written in SetUp are the ones the controls name as their ccb.
class GridTest : public ListsTest {
  protected:
    void SetUp() override {
        ListsTest::SetUp();
        writeLayout("bag_cell", R"(
<SubPage size="100 80">
  <TestLabel key="managerName" at="10 30" font-size="16"/>
</SubPage>)");
        writeLayout("add_cell", R"(<SubPage size="100 80"/>)");
    }
    // A page holding one control of the layout text; the control, typed.
    template <class T>
    T* onPage(std::string_view control, engine::Dictionary* data) {
        writeLayout("grid_page",
                    "<PanelPage size=\"640 500\">" + std::string(control) + "</PanelPage>");
        panel = open("grid_page");
        panel->getPage()->reloadControls(data);
        frames();
        // Finds the control by its type alone and gives null when there is none, so tests assert
        // the pointer before they use it.
        return findOnScene<T>();
    }
    // Three cells to a row make index 4 the middle cell of the second row. A view 300 high with
    // rows of 80 shows fewer than four full rows, so 30 elements need scrolling.
    static constexpr std::string_view kGrid = R"(
<GridControl at="20 20" size="330 300" key="managerList" ccb="bag_cell"
             int:cells-per-row="3" float:cell-height="80"
             cell-frame="tongyong/ty_bg_lv3.png" cell-frame-selected="qiuyuan/qy_tab_2.png"/>)";

    Ref<ui::Panel> panel;
};

TEST_F(GridTest, ASelectedCellStaysSelectedThroughScrollingAndLetsGoWhenItsElementGoes) {
    auto items = managers(1, 30);
    GridControl* grid = onPage<GridControl>(kGrid, holding("managerList", items));
    ASSERT_TRUE(grid);
    // Rows are counted, not elements: 30 elements at three a row make 10.
    EXPECT_EQ(grid->getTableView()->numberOfCells(), 10u);
    ASSERT_TRUE(grid->cellAtIndex(4));
    tap(grid->cellAtIndex(4));
    EXPECT_EQ(grid->getCurrentSelectedIndex(), 4);
    EXPECT_EQ(grid->getDictValue(), items->dictAt(4));
    EXPECT_FALSE(grid->cellAtIndex(4)->isEnabled()) << "shows its selected frame";

    ui::TableView* table = grid->getTableView();
    const engine::Vec2 top = table->contentOffset();
    // Offset zero shows the end of the content, which takes the second row off screen; its cells
    // can then no longer be looked up.
    table->setContentOffset({0, 0});
    frames();
    EXPECT_FALSE(grid->cellAtIndex(4));
    table->setContentOffset(top);
    frames();
    ASSERT_TRUE(grid->cellAtIndex(4));
    EXPECT_FALSE(grid->cellAtIndex(4)->isEnabled()) << "selected again when its row is back";
    EXPECT_TRUE(grid->cellAtIndex(3)->isEnabled());

    panel->getPage()->reloadControls(holding("managerList", managers(1, 2)));
    // The grid keeps index 4 although only two elements are left, and just its value turns null.
    // ListContainer differs: it moves such a selection to the last row.
    EXPECT_EQ(grid->getCurrentSelectedIndex(), 4);
    EXPECT_EQ(grid->getDictValue(), nullptr) << "the selected element is gone";
}

TEST_F(GridTest, RowsShowTheirCellsAndAFirstCellTakesPositionZero) {
    GridControl* grid = onPage<GridControl>(kGrid, holding("managerList", managers(1, 7)));
    ASSERT_TRUE(grid);
    // Seven elements fill two rows and one cell of a third. The third row still has all three
    // cells, with 7 and 8 hidden, so a lookup past the last element can give a cell that shows
    // nothing.
    EXPECT_EQ(grid->getTableView()->numberOfCells(), 3u);
    EXPECT_TRUE(grid->cellAtIndex(6)->isVisible());
    EXPECT_FALSE(grid->cellAtIndex(7)->isVisible());
    EXPECT_FALSE(grid->cellAtIndex(8)->isVisible());

    grid->setFirstCellCcb("add_cell");
    grid->setAutoSelect(true);
    // Clears the selection so that auto select has to choose again on the next reload.
    grid->setCurrentSelectedIndex(-1);
    auto data = holding("managerList", managers(1, 4));
    panel->getPage()->reloadControls(data);
    // The placeholder goes into the data's own array, so a second reload of the same data meets
    // the one already there and must not add another: 4 elements + 1 = 5.
    panel->getPage()->reloadControls(data);
    ASSERT_EQ(data->array("managerList")->count(), 5u) << "one placeholder, also after two reloads";
    EXPECT_TRUE(dynamic_cast<ui::GridPlaceholder*>(data->array("managerList")->first()));
    // Position 0 belongs to the placeholder, so auto select takes the first real element at index
    // 1.
    EXPECT_EQ(grid->getCurrentSelectedIndex(), 1);

    grid->setFirstCellCcb("");
    panel->getPage()->reloadControls(data);
    EXPECT_EQ(data->array("managerList")->count(), 4u) << "its placeholder taken out again";
    auto texts = engine::Array::create();
    texts->addText("甲");
    texts->addText("乙");
    panel->getPage()->reloadControls(holding("managerList", texts));
    EXPECT_EQ(texts->count(), 2u) << "a text is data, not a placeholder";
}

TEST_F(GridTest, AScrollThatStartsOnACellGivesNoTap) {
    GridControl* grid = onPage<GridControl>(kGrid, holding("managerList", managers(1, 30)));
    ASSERT_TRUE(grid);
    const int before = grid->getCurrentSelectedIndex();
    const engine::Vec2 top = grid->getTableView()->contentOffset();
    // Both points are worked out before the finger goes down, so the cell's own movement does not
    // bend the path. The drag covers 60 points in ten steps of 6.
    drag(at(grid->cellAtIndex(1), 0.5f, 0.5f),
         at(grid->cellAtIndex(1), 0.5f, 0.5f) + engine::Vec2{0, 60});
    EXPECT_EQ(grid->getCurrentSelectedIndex(), before);
    EXPECT_TRUE(grid->getTableView()->isGliding());
    // The grid is still gliding, so this tap must not select; the next tap counts only after the
    // glide has been stopped.
    tap(grid->cellAtIndex(2));
    EXPECT_EQ(grid->getCurrentSelectedIndex(), before) << "a tap while the grid glides";
    grid->getTableView()->setContentOffset(top);  // stops the glide
    frames();
    ASSERT_TRUE(grid->cellAtIndex(3));
    tap(grid->cellAtIndex(3));
    EXPECT_EQ(grid->getCurrentSelectedIndex(), 3) << "the cell takes the next touch";
}

TEST_F(GridTest, ACellPressTakenAwaySelectsNothingAndTheNextTapDoes) {
    GridControl* grid = onPage<GridControl>(kGrid, holding("managerList", managers(1, 30)));
    ASSERT_TRUE(grid);
    const int before = grid->getCurrentSelectedIndex();
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(1, at(grid->cellAtIndex(4), 0.5f, 0.5f));
    EXPECT_TRUE(grid->cellAtIndex(4)->isHighlighted());
    touches.cancelAll();
    // The lift arrives after the press was cancelled, with the same touch id, and must not be
    // taken for the end of a tap.
    touches.touchEnded(1, at(grid->cellAtIndex(4), 0.5f, 0.5f));
    frames();
    EXPECT_EQ(grid->getCurrentSelectedIndex(), before);
    EXPECT_FALSE(grid->cellAtIndex(4)->isHighlighted());
    tap(grid->cellAtIndex(4));
    EXPECT_EQ(grid->getCurrentSelectedIndex(), 4);
}

TEST_F(GridTest, AScrollGridPlacesEveryCellAgainWhenItsArrayGrows) {
    writeLayout("reward_cell", R"(<SubPage size="100 80"/>)");
    auto* view = onPage<ui::GridScrollView>(
        R"(<GridScrollView at="20 20" size="400 200" key="managerList" ccb="reward_cell"
                           cells-per-row="3"/>)",
        holding("managerList", managers(1, 7)));
    ASSERT_TRUE(view);
    // The scroll grid tags its cells 1000 + index, which lets the test reach hidden cells as well
    // as visible ones.
    auto cellAt = [&](int i) { return view->container()->getChildByTag(1000 + i); };
    // Seven cells at three a row make 3 rows. Cells of 100 by 80 stand 105 apart across and 85
    // apart down, so the height is 3 * 85 + 5 = 260. Cell 0 lies at 260 - 90 = 170 and cell 4, one
    // row lower, at 170 - 85 = 85. The offset shows the top: 200 - 260 = -60.
    EXPECT_EQ(view->containerSize().height, 260);
    EXPECT_EQ(cellAt(0)->position(), (engine::Vec2{5, 170}));
    EXPECT_EQ(cellAt(4)->position(), (engine::Vec2{110, 85}));
    EXPECT_EQ(cellAt(6)->position(), (engine::Vec2{5, 0}));
    EXPECT_EQ(view->contentOffset(), (engine::Vec2{0, -60}));

    panel->getPage()->reloadControls(holding("managerList", managers(1, 12)));
    std::set<std::pair<float, float>> places;
    for (int i = 0; i < 12; ++i) places.insert({cellAt(i)->position().x, cellAt(i)->position().y});
    EXPECT_EQ(places.size(), 12u) << "no two cells on one place";
    // Twelve cells make 4 rows and a height of 4 * 85 + 5 = 345. Since positions count from the
    // bottom, the old cells have to move up when rows are added.
    EXPECT_EQ(cellAt(0)->position(), (engine::Vec2{5, 345 - 90}));

    panel->getPage()->reloadControls(holding("managerList", managers(1, 2)));
    EXPECT_TRUE(cellAt(1)->isVisible());
    EXPECT_FALSE(cellAt(2)->isVisible()) << "kept for later, hidden";
}

TEST_F(GridTest, ALogLineShowsItsFormatOnlyWhenFillingFailed) {
    auto line = [](std::initializer_list<std::pair<const char*, const char*>> fields) {
        auto item = engine::Dictionary::create();
        for (const auto& [key, value] : fields) item->setText(key, value);
        return item;
    };
    auto keys = engine::Array::create();
    keys->addText("name");
    keys->addText("score");
    // Each & in the format takes the value of the next key in order, here name and then score. One
    // cell serves all the cases, so setLog also has to replace what the cell showed before.
    auto cell = ui::LogCell::create("&拿下&分", keys);
    const struct {
        Ref<engine::Dictionary> item;
        const char* shown;
    } cases[] = {
        {line({{"name", "林远"}, {"score", "12"}}), "林远拿下12分"},
        {line({{"name", "A"}, {"score", "1"}}), "A拿下1分"},  // no longer than the format
        {line({{"name", "<b>周岩</b>"}, {"score", "3"}}), "周岩拿下3分"},
        {line({{"name", "许峰"}}), "&拿下&分"},  // a place left open
        {nullptr, "&拿下&分"},
    };
    for (const auto& c : cases) {
        cell->setLog(c.item);
        EXPECT_EQ(cell->getLabel()->string(), c.shown);
    }
}

TEST_F(GridTest, ALogListShowsOneLineAnElementInItsColour) {
    auto logs = engine::Array::create();
    for (const char* name : {"林远", "周岩", "何川"}) {
        auto item = engine::Dictionary::create();
        item->setText("name", name);
        logs->add(item);
    }
    auto* list = onPage<ui::LogList>(
        R"(<LogList at="20 20" size="560 300" key="logs" keys="name" format="&上场"
                    float:cell-height="36" color="87,199,133"/>)",
        holding("logs", logs));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getTableView()->numberOfCells(), 3u);
    auto* first = dynamic_cast<ui::LogCell*>(list->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getLabel()->string(), "林远上场");
    EXPECT_EQ(first->getLabel()->color(), (engine::Color3B{87, 199, 133}));
    panel->getPage()->reloadControls(engine::Dictionary::create());
    EXPECT_EQ(list->getTableView()->numberOfCells(), 0u) << "a missing key shows no rows";
}

}  // namespace
}  // namespace ui_test
