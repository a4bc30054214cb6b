#include "ui/lists/GridControl.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/lists/GridPlaceholder.h"

namespace ui {

using engine::ControlEvent;
using engine::Ref;

engine::Ref<GridControl> GridControl::create() {
    auto grid = Ref<GridControl>::adopt(new GridControl());
    return grid->init() ? grid : nullptr;
}

bool GridControl::init() {
    if (!CcbControl::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

int GridControl::perRow() {
    numbersOfCellsPerRow_ = std::max(1, numbersOfCellsPerRow_);
    return numbersOfCellsPerRow_;
}

void GridControl::reloadData(engine::Dictionary* data) {
    rootDict_ = data;
    ControlConfigure::reloadData(data);
    if (!isVisible()) return;
    takeItems(data);
    placeFirstCell();
    if (tableView_)
        reloadKeepingOffset();
    else
        buildTableView();
    if (autoSelect_ && currentSelectedIndex_ < 0)
        currentSelectedIndex_ = style_.firstCellCcb.empty() ? 0 : 1;
    if (canSelect_ && currentSelectedIndex_ >= 0) selectCellAtIndex(currentSelectedIndex_, true);
    const std::size_t count = items_ ? items_->count() : 0;
    if (count == 0) {
        setDictValue(nullptr);
        if (autoSelect_) sendActionsForControlEvents(ControlEvent::valueChanged);
    } else if (currentSelectedIndex_ >= 0 &&
               static_cast<std::size_t>(currentSelectedIndex_) >= count && getDictValue()) {
        // The selected element is gone: its data must not go on standing for it. A grid
        // that cannot select hears of a change only from a tap, so it is told nothing:
        // its on-change acts on a tapped element, and there is none.
        setDictValue(nullptr);
        if (canSelect_) sendActionsForControlEvents(ControlEvent::valueChanged);
    }
}

void GridControl::takeItems(engine::Dictionary* data) {
    items_ = data && !getKey().empty() ? arrayForKey(data, getKey()) : nullptr;
}

// The special first cell takes position 0 of the page's own array, so the elements' indexes
// count it. Only the grid's own placeholder is ever taken out again.
void GridControl::placeFirstCell() {
    const bool hasPlaceholder = items_ && dynamic_cast<GridPlaceholder*>(items_->first());
    if (!style_.firstCellCcb.empty()) {
        if (!items_) items_ = engine::Array::create();
        if (!hasPlaceholder) items_->insert(0, GridPlaceholder::create());
    } else if (hasPlaceholder) {
        items_->removeAt(0);
    }
}

void GridControl::reloadKeepingOffset() {
    const bool hadRows = rowsShown_ > 0;
    const engine::Vec2 offset = tableView_->contentOffset();
    tableView_->reloadData();
    rowsShown_ = numberOfCellsInTableView(tableView_);
    if (!hadRows) return showFirstRow();
    tableView_->setContentOffset(offset);
    tableView_->relocateContainer(false);
}

// Rows fill a vertical grid from its top; a horizontal one starts at its left.
void GridControl::showFirstRow() {
    tableView_->setContentOffset(
        {0, canHorizontalScroll_ ? 0 : tableView_->minContainerOffset().y});
}

void GridControl::buildTableView() {
    const engine::Size size = contentSize();
    if (canHorizontalScroll_) {
        tableView_ = TableView::create(this, size, engine::ScrollDirection::horizontal);
    } else {
        tableView_ = TableView::create(this, size, engine::ScrollDirection::vertical);
        tableView_->setVerticalFillOrder(engine::FillOrder::topDown);
    }
    tableView_->setTouchDelegate(this);
    tableView_->setTableDelegate(this);
    tableView_->setEnableScroll(enableScroll_);
    if (!enableScroll_ && !canHorizontalScroll_) tableView_->setClippingToBounds(false);
    tableView_->setTouchPriority(0);
    tableView_->setIgnoreAnchorPointForPosition(false);
    tableView_->setAnchorPoint({0, 1});
    tableView_->setPosition({0, size.height});
    addChild(tableView_);
    rowsShown_ = numberOfCellsInTableView(tableView_);
    showFirstRow();
}

// --- rows

std::size_t GridControl::numberOfCellsInTableView(engine::TableView*) {
    const std::size_t count = items_ ? items_->count() : 0;
    const auto columns = static_cast<std::size_t>(perRow());
    return (count + columns - 1) / columns;
}

engine::Size GridControl::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {contentSize().width, cellHeight_ + style_.space};
}

engine::Ref<engine::TableViewCell> GridControl::tableCellAtIndex(engine::TableView* table,
                                                                 std::size_t index) {
    Ref<GridTableCell> row = dynamic_cast<GridTableCell*>(table->dequeueCell());
    if (!row) {
        row = GridTableCell::create(perRow(), style_);
        row->setDelegate(this);
        row->setCanSelect(canSelect_);
    }
    row->reloadData(items_, static_cast<int>(index), rootDict_);
    showSelectionIn(*row);
    return row;
}

// A row that comes back into view shows the selection it holds.
void GridControl::showSelectionIn(GridTableCell& row) {
    if (currentSelectedIndex_ < 0 || currentSelectedIndex_ / perRow() != row.getIndex()) return;
    row.selectCellAtIndex(currentSelectedIndex_ % perRow(), true);
}

GridCell* GridControl::cellAtIndex(int index) const {
    if (!tableView_ || index < 0) return nullptr;
    const int columns = std::max(1, numbersOfCellsPerRow_);
    auto* row = dynamic_cast<GridTableCell*>(
        tableView_->cellAtIndex(static_cast<std::size_t>(index / columns)));
    return row ? row->cellAt(index % columns) : nullptr;
}

// --- selection

void GridControl::publishSelection() {
    const std::size_t count = items_ ? items_->count() : 0;
    if (count == 0 || currentSelectedIndex_ < 0 ||
        static_cast<std::size_t>(currentSelectedIndex_) >= count)
        return;
    setDictValue(items_->dictAt(static_cast<std::size_t>(currentSelectedIndex_)));
    sendActionsForControlEvents(ControlEvent::valueChanged);
}

void GridControl::selectCellAtIndex(int index, bool selected) {
    const int columns = perRow();
    if (tableView_ && index >= 0)
        if (auto* row = dynamic_cast<GridTableCell*>(
                tableView_->cellAtIndex(static_cast<std::size_t>(index / columns))))
            row->selectCellAtIndex(index % columns, selected);
    if (selected) publishSelection();
}

void GridControl::gridTableCellDidTapItemAtIndex(GridTableCell*, int rowIndex, int column) {
    if (tableView_ && tableView_->isGliding()) return;
    selectCellAtIndex(currentSelectedIndex_, false);
    currentSelectedIndex_ = rowIndex * perRow() + column;
    const auto index = static_cast<std::size_t>(currentSelectedIndex_);
    setDictValue(items_ ? items_->dictAt(index) : nullptr);
    selectCellAtIndex(currentSelectedIndex_, true);
}

// --- a scroll cancels the press it started from

void GridControl::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    highlightedRow_ = dynamic_cast<GridTableCell*>(cell);
}

void GridControl::tableViewTouchMoved(TableView*) {
    Ref<GridTableCell> row = highlightedRow_.lock();
    highlightedRow_.reset();
    if (!row) return;
    for (const auto& cell : engine::itemsOf(row->getCells()))
        if (auto* gridCell = dynamic_cast<GridCell*>(cell.get())) gridCell->cancelPress();
}

}  // namespace ui
