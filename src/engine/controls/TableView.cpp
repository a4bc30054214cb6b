/*
 * Shows a long list with cells only for the rows that meet the view. A reload turns the row sizes
 * into running sums in starts_, which layoutVisibleRows and the hit test search. Each reported
 * scroll lays out again: cells that leave go through recycle into spare_, where the data source
 * can fetch them with dequeueCell, and showRow puts the filled ones into shown_. The touch methods
 * follow one pressed cell on top of the base class's scrolling and report a tap if the finger
 * lifts on the same row.
 */
#include "engine/controls/TableView.h"

#include <algorithm>

namespace engine {

Ref<TableView> TableView::create(TableViewDataSource* source, Size viewSize,
                                 ScrollDirection direction) {
    auto table = Ref<TableView>::adopt(new TableView());
    if (!table->init()) return nullptr;
    table->setViewSize(viewSize);
    // The override would reload before there is a data source and set placed_, so the reload below
    // would no longer move to the first row.
    table->ScrollView::setDirection(direction);
    table->setDataSource(source);
    table->reloadData();
    return table;
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    placed_ = false;
    reloadData();
}

void TableView::setDirection(ScrollDirection direction) {
    if (direction == this->direction()) return;
    ScrollView::setDirection(direction);
    placed_ = false;
    reloadData();
}

void TableView::reloadData() {
    while (!shown_.empty()) recycle(shown_.begin()->first);
    measureRows();
    // Only the first reload, or one after a change of direction or fill order, moves to the first
    // row; others keep the offset.
    if (!placed_) placeAtStart();
    layoutVisibleRows();
}

void TableView::measureRows() {
    const std::size_t count = source_ ? source_->numberOfCellsInTableView(this) : 0;
    // One entry more than there are rows: sizes 40, 60 and 50 give 0, 40, 100, 150, so a row's
    // span is the difference of two neighbours.
    starts_.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Size size = source_->tableCellSizeForIndex(this, i);
        // A negative size counts as zero, because the binary searches need sums that never fall.
        starts_[i + 1] = starts_[i] + std::max(0.f, vertical() ? size.height : size.width);
    }
    const float total = starts_.back();
    setContainerSize(vertical() ? Size{viewSize().width, total} : Size{total, viewSize().height});
}

// A new table shows its first row: at the top when it fills downwards.
void TableView::placeAtStart() {
    placed_ = true;
    const bool fromTop = vertical() && fillOrder_ == FillOrder::topDown;
    // For a view 200 high and rows totalling 500, filling downwards starts at -300.
    setContentOffset({0, fromTop ? minContainerOffset().y : 0});
}

Rect TableView::cellRect(std::size_t index) const {
    if (index >= numberOfCells()) return {};
    const float start = starts_[index], span = starts_[index + 1] - start;
    if (!vertical()) return {start, 0, span, containerSize().height};
    // Heights count up from the container's bottom: in a total of 150, a first row of 40 lies at
    // 110 when filling downwards and at 0 otherwise.
    const float y =
        fillOrder_ == FillOrder::topDown ? containerSize().height - start - span : start;
    return {0, y, containerSize().width, span};
}

std::size_t TableView::indexAtContainerPoint(Vec2 point) const {
    float along = point.x;
    if (vertical())
        along = fillOrder_ == FillOrder::topDown ? containerSize().height - point.y : point.y;
    if (numberOfCells() == 0 || along < 0 || along >= starts_.back())
        return TableViewCell::kNoIndex;
    // Finds the first row that ends after the point. With ends 40, 100 and 150, a point at 40
    // belongs to row 1, not row 0.
    return std::upper_bound(starts_.begin() + 1, starts_.end(), along) - (starts_.begin() + 1);
}

std::pair<std::size_t, std::size_t> TableView::rowsBetween(float low, float high) const {
    const std::size_t count = numberOfCells();
    const auto first =
        std::upper_bound(starts_.begin() + 1, starts_.end(), low) - (starts_.begin() + 1);
    // The range stops before the first row that starts at or after high. With starts 0, 40 and
    // 100, the window from 50 to 100 gives first 1 and last 2, so row 1 alone.
    const auto last =
        std::lower_bound(starts_.begin(), starts_.begin() + count, high) - starts_.begin();
    return {static_cast<std::size_t>(first), std::max<std::size_t>(first, last)};
}

void TableView::layoutVisibleRows() {
    if (numberOfCells() == 0) return;
    const Vec2 offset = contentOffset();
    float low = -offset.x, span = viewSize().width;
    // Here low is the distance from the first row's outer edge to the window. Filling downwards
    // with container 500, offset -300 and view 200, it is 500 - 300 - 200 = 0.
    if (vertical()) {
        span = viewSize().height;
        low =
            fillOrder_ == FillOrder::topDown ? containerSize().height + offset.y - span : -offset.y;
    }
    const auto [first, last] = rowsBetween(low, low + span);
    // Collected first, since recycle erases from shown_ and would break the loop over it.
    std::vector<std::size_t> leaving;
    for (const auto& [index, cell] : shown_)
        if (index < first || index >= last) leaving.push_back(index);
    // Leaving rows are put aside before new ones are shown, so the data source can reuse them in
    // the same pass.
    for (std::size_t index : leaving) recycle(index);
    for (std::size_t index = first; index < last; ++index)
        if (!shown_.count(index)) showRow(index);
    trimSpares();
}

// Rows that a data source never asks back would pile up: keep only a few at hand.
void TableView::trimSpares() {
    const std::size_t keep = std::max<std::size_t>(8, shown_.size());
    // The front holds the cells put aside longest ago; dequeueCell takes from the back.
    while (spare_.size() > keep) {
        spare_.front()->removeFromParent();
        spare_.erase(spare_.begin());
    }
}

void TableView::showRow(std::size_t index) {
    Ref<TableViewCell> cell = source_->tableCellAtIndex(this, index);
    // Without a cell the row stays out of shown_, so the next layout that covers it asks again.
    if (!cell) return;
    // The source may return a cell that still lies in spare_; left there, it could be handed out a
    // second time.
    std::erase(spare_, cell);
    cell->setIdx(index);
    const Rect rect = cellRect(index);
    cell->setPosition({rect.x, rect.y});
    cell->setVisible(true);
    // A reused cell is usually still a child of the container and only needs to be moved and made
    // visible.
    if (cell->parent() != container()) {
        if (cell->parent()) cell->removeFromParent(false);
        container()->addChild(cell);
    }
    shown_[index] = cell;
}

void TableView::recycle(std::size_t index) {
    const auto found = shown_.find(index);
    if (found == shown_.end()) return;
    // Holds the cell alive between its removal from shown_ and its entry into spare_.
    Ref<TableViewCell> cell = found->second;
    shown_.erase(found);
    // Called before the reset, while the cell still knows its index.
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    if (touched_ == cell.get()) touched_ = nullptr;
    cell->reset();
    cell->setVisible(false);
    spare_.push_back(cell);
}

TableViewCell* TableView::dequeueCell() {
    if (spare_.empty()) return nullptr;
    TableViewCell* cell = spare_.back();  // the container still holds it
    spare_.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

void TableView::updateCellAtIndex(std::size_t index) {
    if (index >= numberOfCells()) return;
    // The old cell goes to the back of spare_, so a source that calls dequeueCell gets that same
    // cell to refill.
    recycle(index);
    showRow(index);
}

void TableView::scrolled() {
    // Rows come first, so the delegate finds the cells for the new offset.
    layoutVisibleRows();
    ScrollView::scrolled();
}

bool TableView::touchBegan(Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    const std::size_t index =
        indexAtContainerPoint(container()->convertToNodeSpace(touch.location));
    touched_ = index == TableViewCell::kNoIndex ? nullptr : cellAtIndex(index);
    if (touched_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touched_);
    return true;
}

void TableView::touchMoved(Touch& touch) {
    ScrollView::touchMoved(touch);
    // Once the touch counts as a scroll, the highlight ends and no tap can follow.
    if (!touched_ || !isTouchMoved()) return;
    TableViewCell* cell = std::exchange(touched_, nullptr);
    if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
}

void TableView::touchEnded(Touch& touch) {
    if (TableViewCell* cell = std::exchange(touched_, nullptr); cell && isShownOnScene()) {
        const Vec2 point = container()->convertToNodeSpace(touch.location);
        if (indexAtContainerPoint(point) == cell->idx() && tableDelegate_) {
            // The delegate may reload or drop cells in the first call; this reference keeps the
            // cell valid for the second.
            Ref<TableViewCell> keep(cell);
            tableDelegate_->tableCellUnhighlight(this, cell);
            tableDelegate_->tableCellTouched(this, cell);
        }
    }
    // Runs with or without a tap, as the base class must release the finger and settle the
    // container.
    ScrollView::touchEnded(touch);
}

void TableView::touchCancelled(Touch& touch) {
    if (TableViewCell* cell = std::exchange(touched_, nullptr); cell && tableDelegate_)
        tableDelegate_->tableCellUnhighlight(this, cell);
    ScrollView::touchCancelled(touch);
}

}  // namespace engine
