/*
 * Fills tables from a source with chosen row heights and checks which rows have cells, where they
 * lie, how cells are reused and which touches count as taps. Rows serves as both data source and
 * delegate, so one object records the cells made and the callbacks received. Container y grows
 * upwards while row 0 lies at the top, so the first row has the highest y and the smallest offset
 * shows the start of the list. Setting an offset updates the cells at once, so the tests can look
 * at them without stepping a frame.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "engine/controls/TableView.h"

namespace {

using namespace engine;

// Rows of given heights; each new row gets a tag of its own and one child.
class Rows : public TableViewDataSource, public TableViewDelegate {
  public:
    // In the initializer the inner name is the parameter, which is moved into the member of the
    // same name.
    explicit Rows(std::vector<float> heights) : heights(std::move(heights)) {}
    Size tableCellSizeForIndex(TableView*, std::size_t index) override {
        // There is no bounds check: the index must be below the current number of heights.
        return {300, heights[index]};
    }
    Ref<TableViewCell> tableCellAtIndex(TableView* table, std::size_t index) override {
        // A cell given up by another row comes first; a new one is made only when none is waiting.
        Ref<TableViewCell> cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            // The tag is never set again on reuse, so it tells which cell object a row received.
            cell->setTag(1000 + made++);
            cell->addChild(Node::create(), 0, 7);
        }
        filled.push_back(index);
        return cell;
    }
    std::size_t numberOfCellsInTableView(TableView*) override { return heights.size(); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        touched.push_back(cell->idx());
    }
    void tableCellHighlight(TableView*, TableViewCell*) override { ++highlights; }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { ++unhighlights; }

    std::vector<float> heights;
    std::vector<std::size_t> filled, touched;
    int made = 0, scrolls = 0, highlights = 0, unhighlights = 0;
};

class TableViewTest : public testing_controls::ControlsFixture {
  protected:
    Ref<TableView> makeTable(Rows& rows) {
        auto table = TableView::create(&rows, {300, 200});
        table->setTableDelegate(&rows);
        table->setVerticalFillOrder(FillOrder::topDown);
        table->setPosition({100, 100});
        scene->addChild(table);
        return table;
    }
    // Lists the rows that have a cell right now; cellAtIndex gives null for the others.
    std::vector<std::size_t> shown(const TableView& table) {
        std::vector<std::size_t> indexes;
        for (std::size_t i = 0; i < table.numberOfCells(); ++i)
            if (table.cellAtIndex(i)) indexes.push_back(i);
        return indexes;
    }
};

TEST_F(TableViewTest, ReloadingBuildsTheRowsInViewAtOnceFromTheTop) {
    Rows rows(std::vector<float>(100, 50));
    auto table = makeTable(rows);
    EXPECT_EQ(shown(*table), (std::vector<std::size_t>{0, 1, 2, 3}));
    // 100 rows of 50 make 5000 points, and row 0 takes the top 50, from 4950.
    EXPECT_EQ(table->cellRect(0), (Rect{0, 4950, 300, 50}));
    EXPECT_EQ(table->cellAtIndex(0)->position(), (Vec2{0, 4950}));
    // The source shrinks first, and the reload then makes the table take up the new count. The
    // content is now 100 points high, less than the view.
    rows.heights.resize(2);
    table->reloadData();
    table->relocateContainer(false);
    EXPECT_EQ(shown(*table), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(table->containerSize(), (Size{300, 100}));
}

TEST_F(TableViewTest, AReusedRowKeepsItsTagAndChildren) {
    Rows rows(std::vector<float>(100, 50));
    auto table = makeTable(rows);
    std::vector<int> tags;
    for (std::size_t i = 0; i < 4; ++i) tags.push_back(table->cellAtIndex(i)->tag());
    // The smallest offset is 200 - 5000 = -4800. Adding 500 moves past exactly ten rows, so four
    // whole rows are in view and four cells are enough.
    table->setContentOffset({0, table->minContainerOffset().y + 500});  // rows 10 to 13
    EXPECT_EQ(shown(*table), (std::vector<std::size_t>{10, 11, 12, 13}));
    EXPECT_EQ(rows.made, 4);
    for (std::size_t i = 10; i < 14; ++i) {
        TableViewCell* cell = table->cellAtIndex(i);
        // Any of the old tags will do: which cell goes to which row is left open.
        EXPECT_NE(std::find(tags.begin(), tags.end(), cell->tag()), tags.end());
        EXPECT_NE(cell->getChildByTag(7), nullptr);
        EXPECT_EQ(cell->idx(), i);
    }
}

TEST_F(TableViewTest, RowsOfDifferentHeightsLieEndToEnd) {
    // The heights add up to 320. From the top, row 0 lies at 290 to 320, row 1 at 210 to 290, row
    // 2 at 160 to 210, row 3 at 40 to 160 and row 4 at 0 to 40.
    Rows rows({30, 80, 50, 120, 40});
    auto table = makeTable(rows);
    EXPECT_EQ(table->containerSize().height, 320);
    EXPECT_EQ(table->cellRect(1), (Rect{0, 210, 300, 80}));
    EXPECT_EQ(table->cellRect(3), (Rect{0, 40, 300, 120}));
    EXPECT_EQ(table->indexAtContainerPoint({10, 300}), 0u);
    EXPECT_EQ(table->indexAtContainerPoint({10, 100}), 3u);
    // Above the content's top edge at 320, so no row is there.
    EXPECT_EQ(table->indexAtContainerPoint({10, 330}), TableViewCell::kNoIndex);
    // 200 points from the top: rows 0 (30) + 1 (80) + 2 (50) + part of 3.
    EXPECT_EQ(shown(*table), (std::vector<std::size_t>{0, 1, 2, 3}));
    table->setContentOffset({0, 0});  // the bottom: rows 3 and 4
    // The view covers container y 0 to 200, and row 2 starts at 160, so 40 points of it still
    // show.
    EXPECT_EQ(shown(*table), (std::vector<std::size_t>{2, 3, 4}));
}

TEST_F(TableViewTest, OffsetsSetFromCodeReportAScroll) {
    Rows rows(std::vector<float>(20, 50));
    auto table = makeTable(rows);
    // Setting up the table may already have reported scrolls, so only the difference is compared.
    const int before = rows.scrolls;
    // The same offset again: it moves nothing but is still reported.
    table->setContentOffset(table->contentOffset());
    table->setContentOffset({0, -300});
    EXPECT_EQ(rows.scrolls, before + 2);
}

TEST_F(TableViewTest, ATapCountsOnlyWhereTheFingerWentDown) {
    Rows rows(std::vector<float>(20, 50));
    auto table = makeTable(rows);
    // The table spans y 100 to 300 in the world; row 0 is at the top.
    tap({150, 280});
    EXPECT_EQ(rows.touched, (std::vector<std::size_t>{0}));
    down({150, 280});
    // Row 0 spans world y 250 to 300 and row 1 spans 200 to 250. The finger went down on one and
    // up on the other, so neither is tapped.
    up({150, 230});  // lifted over row 1
    EXPECT_EQ(rows.touched.size(), 1u);
    // Taken after the earlier presses, so the check below sees the drag's effect alone.
    const int unhighlights = rows.unhighlights;
    drag({150, 120}, {150, 250}, 6);  // a scroll, not a tap
    EXPECT_EQ(rows.touched.size(), 1u);
    // The press lit a row, and turning into a scroll put it out once.
    EXPECT_EQ(rows.unhighlights, unhighlights + 1);
}

TEST_F(TableViewTest, TenThousandRowsMakeNoMoreRowViewsThanAHundred) {
    Rows many(std::vector<float>(10000, 48)), few(std::vector<float>(100, 48));
    auto big = makeTable(many), small = makeTable(few);
    // Steps of 37 against rows of 48 stop at many different places within a row. A 200 point view
    // can touch six rows at once, for example from 41 to 241, hence the limit of 6 below. The last
    // step is 1813 points down, within both lists.
    for (int step = 0; step < 50; ++step) {
        big->setContentOffset({0, big->minContainerOffset().y + step * 37.f});
        small->setContentOffset({0, small->minContainerOffset().y + step * 37.f});
    }
    // One jump over thousands of rows, which must not make cells for those in between.
    big->setContentOffset({0, 0});
    EXPECT_EQ(many.made, few.made);
    EXPECT_LE(many.made, 6);
    EXPECT_EQ(shown(*big), (std::vector<std::size_t>{9995, 9996, 9997, 9998, 9999}));
}

}  // namespace
