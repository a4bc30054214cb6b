// A scroll view of rows made on demand by a data source: only the rows in view exist, and
// a row that leaves the view is reused for the next one that enters. Rows may differ in
// height (or width, sideways). Scrolling costs the same for ten thousand rows as for a
// hundred: row positions are kept as running sums and searched.
//
// Reloading asks the data source again and builds the rows in view at once. A tap on a
// row, lifted without scrolling, reaches the delegate.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/controls/ScrollView.h"
#include "engine/controls/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    // The size of every row, unless the row's own size is given.
    virtual Size cellSizeForTable(TableView*) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t) {
        return cellSizeForTable(table);
    }
    virtual Ref<TableViewCell> tableCellAtIndex(TableView* table, std::size_t index) = 0;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
  public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

enum class FillOrder { topDown, bottomUp };

class TableView : public ScrollView {
  public:
    static Ref<TableView> create(TableViewDataSource* source, Size viewSize,
                                 ScrollDirection direction = ScrollDirection::vertical);

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDataSource* dataSource() const { return source_; }
    // Also the scroll delegate.
    void setTableDelegate(TableViewDelegate* delegate);
    TableViewDelegate* tableDelegate() const { return tableDelegate_; }
    // Each of these reloads and shows the first row again.
    void setVerticalFillOrder(FillOrder order);
    void setDirection(ScrollDirection direction) override;
    FillOrder verticalFillOrder() const { return fillOrder_; }

    void reloadData();
    // A row put aside, for the data source to refill; null when there is none.
    TableViewCell* dequeueCell();
    // The row shown for the index, or null when it is not in view.
    TableViewCell* cellAtIndex(std::size_t index) const;
    void updateCellAtIndex(std::size_t index);
    // The row at a point of the container, or kNoIndex.
    std::size_t indexAtContainerPoint(Vec2 point) const;
    std::size_t numberOfCells() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    // Where the row lies in the container.
    Rect cellRect(std::size_t index) const;

    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;

  protected:
    TableView() = default;
    void scrolled() override;
    // The row a finger went down on, while it has not scrolled.
    TableViewCell* touchedCell() const { return touched_; }
    void forgetTouchedCell() { touched_ = nullptr; }

  private:
    bool vertical() const { return direction() != ScrollDirection::horizontal; }
    void measureRows();
    // Rows whose span meets [low, high) along the scrolling axis.
    std::pair<std::size_t, std::size_t> rowsBetween(float low, float high) const;
    void layoutVisibleRows();
    void recycle(std::size_t index);
    void trimSpares();
    void showRow(std::size_t index);
    void placeAtStart();

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::bottomUp;
    std::vector<float> starts_;  // start of each row along the axis, and the total at the end
    std::map<std::size_t, Ref<TableViewCell>> shown_;
    std::vector<Ref<TableViewCell>> spare_;
    TableViewCell* touched_ = nullptr;
    bool placed_ = false;
};

}  // namespace engine
