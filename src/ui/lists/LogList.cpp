/*
 * Feeds a top-down table with text rows. reloadData takes the array first and then reloads the
 * table, which asks back through the data source methods for the count and the rows, both read
 * from items_. The table is built at the first reload, with the size the control has by then.
 */
#include "ui/lists/LogList.h"

#include "ui/config/DictionaryHelpers.h"
#include "ui/lists/LogCell.h"

namespace ui {

engine::Ref<LogList> LogList::create() {
    auto list = engine::Ref<LogList>::adopt(new LogList());
    return list->init() ? list : nullptr;
}

void LogList::reloadData(engine::Dictionary* data) {
    ControlConfigure::reloadData(data);
    const bool firstFilling = !tableView_;
    if (firstFilling) buildTableView();
    items_ = getKey().empty() ? nullptr : arrayForKey(data, getKey());
    tableView_->reloadData();
    // Only the first filling sets the offset, to the top of the list; later reloads do not move it
    // here.
    if (firstFilling) tableView_->setContentOffset({0, tableView_->minContainerOffset().y});
}

void LogList::buildTableView() {
    tableView_ = engine::TableView::create(this, contentSize(), engine::ScrollDirection::vertical);
    tableView_->setIgnoreAnchorPointForPosition(false);
    tableView_->setAnchorPoint({0, 0});
    tableView_->setPosition({0, 0});
    tableView_->setTableDelegate(this);
    tableView_->setVerticalFillOrder(engine::FillOrder::topDown);
    addChild(tableView_);
}

std::size_t LogList::numberOfCellsInTableView(engine::TableView*) {
    return items_ ? items_->count() : 0;
}

engine::Size LogList::cellSizeForTable(engine::TableView*) {
    return {contentSize().width, cellHeight_};
}

engine::Ref<engine::TableViewCell> LogList::tableCellAtIndex(engine::TableView* table,
                                                             std::size_t index) {
    // A reused row keeps the format, keys, size and colour it was made with; only its text is
    // renewed below.
    engine::Ref<LogCell> cell = dynamic_cast<LogCell*>(table->dequeueCell());
    if (!cell) {
        cell = LogCell::create(format_, getKeys());
        if (!cell) return nullptr;
        cell->setContentSize(cellSizeForTable(table));
        cell->getLabel()->setColor(textColor_);
    }
    // The check keeps dictAt within the array.
    if (index < numberOfCellsInTableView(table)) cell->setLog(items_->dictAt(index));
    return cell;
}

}  // namespace ui
