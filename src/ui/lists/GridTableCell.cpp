#include "ui/lists/GridTableCell.h"

#include "engine/core/String.h"
#include "engine/scene/NineSliceSprite.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/SubPage.h"

namespace ui {

using engine::ControlState;

namespace {
// The particle decoration of a cell circles it.
constexpr int kCirclingParticle = 1;
}  // namespace

engine::Ref<GridTableCell> GridTableCell::create(int cellsPerRow, const GridCellStyle& style) {
    auto row = engine::Ref<GridTableCell>::adopt(new GridTableCell());
    return row->init(cellsPerRow, style) ? row : nullptr;
}

bool GridTableCell::init(int cellsPerRow, const GridCellStyle& style) {
    if (!engine::TableViewCell::init()) return false;
    count_ = cellsPerRow;
    firstCellCcb_ = style.firstCellCcb;
    cells_ = engine::Array::create();
    for (int column = 0; column < count_; ++column) addCell(column, style);
    if (!firstCellCcb_.empty()) addFirstCell(style);
    return true;
}

void GridTableCell::addCell(int column, const GridCellStyle& style) {
    auto cell = GridCell::create(style.ccb);
    if (!cell) return;
    const float width = cellAt(0) ? cellAt(0)->contentSize().width : cell->contentSize().width;
    if (!style.frame.empty())
        cell->setBackgroundForState(engine::NineSliceSprite::create(style.frame),
                                    ControlState::normal);
    if (!style.frameSelected.empty()) {
        cell->setBackgroundForState(engine::NineSliceSprite::create(style.frameSelected),
                                    ControlState::disabled);
        cell->setBackgroundForState(engine::NineSliceSprite::create(style.frameSelected),
                                    ControlState::highlighted);
    }
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition({style.space + (style.space + width) * static_cast<float>(column), 0});
    cell->setVisible(false);
    cell->addTarget({this, &GridTableCell::cellTapped}, engine::ControlEvent::touchUpInside);
    addChild(cell, 0, kGridCellTagBase + column);
    cells_->add(cell);
}

void GridTableCell::addFirstCell(const GridCellStyle& style) {
    engine::Ref<engine::Node> first = nodeFromCcb(firstCellCcb_);
    if (!first) return;
    first->setAnchorPoint({0, 0});
    first->setPosition({style.space, 0});
    addChild(first, 0, kGridFirstCellTag);
    if (GridCell* cell = cellAt(0)) cell->setVisible(false);
}

GridCell* GridTableCell::cellAt(int column) const {
    return dynamic_cast<GridCell*>(getChildByTag(kGridCellTagBase + column));
}

void GridTableCell::showElement(GridCell& cell, engine::Object* element) {
    cell.setVisible(true);
    auto* item = dynamic_cast<engine::Dictionary*>(element);
    if (!item) return;
    cell.setItem(item);
    if (!item->string("particle") || !cell.getCell()) return;
    cell.getCell()->reloadWithParticle(kCirclingParticle, item->intValue("particle") != 0);
}

void GridTableCell::reloadData(engine::Array* items, int rowIndex, engine::Dictionary* rootDict) {
    index_ = rowIndex;
    auto* first = dynamic_cast<SubPage*>(getChildByTag(kGridFirstCellTag));
    if (rootDict && first) first->reloadData(rootDict);
    const std::size_t count = items ? items->count() : 0;
    for (int column = 0; column < count_; ++column) {
        GridCell* cell = cellAt(column);
        if (!cell) continue;
        const auto j = static_cast<std::size_t>(rowIndex * count_ + column);
        if (j < count)
            showElement(*cell, items->at(j));
        else
            cell->setVisible(false);
        if (canSelect_) selectCellAtIndex(column, false);
    }
    if (firstCellCcb_.empty()) return;
    if (engine::Node* special = getChildByTag(kGridFirstCellTag))
        special->setVisible(rowIndex == 0);
    if (rowIndex == 0 && cellAt(0)) cellAt(0)->setVisible(false);
}

void GridTableCell::selectCellAtIndex(int column, bool selected) {
    if (!canSelect_) return;
    if (GridCell* cell = cellAt(column)) cell->setEnabled(!selected);
}

void GridTableCell::cellTapped(engine::Control* sender) {
    if (!delegate_ || !sender) return;
    if (canSelect_) sender->setEnabled(false);
    delegate_->gridTableCellDidTapItemAtIndex(this, index_, sender->tag() - kGridCellTagBase);
}

}  // namespace ui
