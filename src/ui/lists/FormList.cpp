#include "ui/lists/FormList.h"

namespace ui {

engine::Ref<FormList> FormList::create() {
    auto list = engine::Ref<FormList>::adopt(new FormList());
    return list->init() ? list : nullptr;
}

void FormList::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (!getAllowDragCell()) return;
    scrolledSincePress_ = false;
    curLongPressCell_ = dynamic_cast<ListContainerCell*>(cell);
    scheduleOnce(&FormList::selectPressedRow, 0);
}

// The row under a resting finger; the hidden child of "hide with tag" plays no part here.
void FormList::selectPressedRow(float) {
    ListContainerCell* pressed = curLongPressCell_;
    if (!pressed || pressed->isShowingLoadMore()) return;
    pressSelected_ = true;
    if (selectedIndex() >= 0 && selectedIndex() != pressed->tag())
        if (ListContainerCell* old = rowAt(selectedIndex()); old && old->tag() != pressed->tag())
            old->setSelected(false);
    setDataValue(pressed->getItem());
    pressed->setSelected(true);
    setSelectedIndex(pressed->tag());
}

void FormList::endPress() {
    pressSelected_ = false;
    curLongPressCell_ = nullptr;
    unschedule(&FormList::selectPressedRow);
}

void FormList::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    ListContainer::tableCellTouched(table, cell);
    endPress();
}

// A press taken away selects nothing more and leaves no flag behind: the next touch would
// otherwise lift the row this one selected.
void FormList::tableViewTouchCanceled(TableView* table) {
    endPress();
    ListContainer::tableViewTouchCanceled(table);
}

void FormList::scrollViewDidScroll(engine::ScrollView* view) {
    pressSelected_ = false;
    scrolledSincePress_ = true;
    curLongPressCell_ = nullptr;
    if (getAllowDragCell()) unschedule(&FormList::selectPressedRow);
    ListContainer::scrollViewDidScroll(view);
}

}  // namespace ui
