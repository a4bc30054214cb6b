// The line-up screen's list: a row is selected as soon as the finger rests on it without
// scrolling (on the next frame), and two flags tell the screen whether a player card may
// be dragged out of the selected row.
#pragma once

#include "engine/core/Ref.h"
#include "ui/lists/ListContainer.h"

namespace ui {

class FormList : public ListContainer {
  public:
    static engine::Ref<FormList> create();

    ListContainerCell* getCurLongPressCell() const { return curLongPressCell_; }
    void setCurLongPressCell(ListContainerCell* cell) { curLongPressCell_ = cell; }
    // The finger rests on the row it selected.
    bool isPressSelected() const { return pressSelected_; }
    // The content has scrolled since the finger went down.
    bool hasScrolledSincePress() const { return scrolledSincePress_; }

    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void tableViewTouchCanceled(TableView* table) override;

  protected:
    FormList() = default;

  private:
    void selectPressedRow(float);
    void endPress();

    engine::Ref<ListContainerCell> curLongPressCell_;
    bool pressSelected_ = false, scrolledSincePress_ = false;
};

}  // namespace ui
