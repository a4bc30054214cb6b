#include "ui/lists/GridScrollView.h"

#include <algorithm>

#include "ui/config/DictionaryHelpers.h"
#include "ui/page/LayoutFile.h"

namespace ui {

engine::Ref<GridScrollView> GridScrollView::create() {
    auto view = engine::Ref<GridScrollView>::adopt(new GridScrollView());
    return view->init() ? view : nullptr;
}

bool GridScrollView::init() {
    return initWithTouchPriority(-1);
}

void GridScrollView::reloadData(engine::Dictionary* data) {
    if (getKey().empty()) return;
    setItems(arrayForKey(data, getMyKey().empty() ? getKey() : getMyKey()));
    reloadCells();
}

engine::Ref<GridCell> GridScrollView::createCellForIndex(std::size_t) {
    return GridCell::create(getCcb());
}

void GridScrollView::reloadCellAtIndex(std::size_t index, GridCell* cell) {
    engine::Dictionary* item = getItems() ? getItems()->dictAt(index) : nullptr;
    if (!item || !cell) return;
    cell->setVisible(true);
    cell->setItem(item);
}

engine::Size GridScrollView::measureCell() const {
    engine::Ref<engine::Node> cell = nodeFromCcb(getCcb());
    return cell ? cell->contentSize() : engine::Size{};
}

void GridScrollView::hideCells() {
    for (const auto& child : container()->children())
        if (child->tag() > kCellTagBase - 1) child->setVisible(false);
}

GridCell* GridScrollView::cellFor(std::size_t index) {
    const int tag = kCellTagBase + static_cast<int>(index);
    if (auto* cell = dynamic_cast<GridCell*>(container()->getChildByTag(tag))) return cell;
    engine::Ref<GridCell> cell = createCellForIndex(index);
    if (!cell) return nullptr;
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setScale(getNumScale());
    container()->addChild(cell, 0, tag);
    return cell;
}

// Every cell is placed again from the current content height, also the ones kept from an
// earlier, shorter array: otherwise they would overlap the rows added below them.
float GridScrollView::layOutCells(engine::Size cell) {
    const std::size_t count = numberOfCells();
    const auto perRow = static_cast<std::size_t>(getNumbersOfCellsPerRow());
    const std::size_t rows = (count + perRow - 1) / perRow;
    const float height =
        std::max((cell.height + kGap) * static_cast<float>(rows) + kGap, viewSize().height);
    if (height > containerSize().height) setContainerSize({containerSize().width, height});
    for (std::size_t i = 0; i < count; ++i) {
        GridCell* gridCell = cellFor(i);
        if (!gridCell) continue;
        const auto column = static_cast<float>(i % perRow), row = static_cast<float>(i / perRow);
        gridCell->setPosition({(cell.width + kGap) * column + kGap,
                               height - ((cell.height + kGap) * (row + 1) + kGap)});
        reloadCellAtIndex(i, gridCell);
    }
    return height;
}

void GridScrollView::reloadCells() {
    ConfigurableScrollView::reloadCells();
    hideCells();
    float height = 0;
    if (numberOfCells() > 0 && getNumbersOfCellsPerRow() > 0) {
        const engine::Size cell = measureCell();
        if (cell.width > 0 || cell.height > 0) height = layOutCells(cell);
    }
    const float view = viewSize().height;
    setContentOffset({0, height > view ? view - height : 0});
}

}  // namespace ui
