// Hears every touch phase of a table view: the list uses it for its pull-up load-more row,
// the grid to cancel a cell's press once the content moves.
#pragma once

namespace ui {

class TableView;

class TableViewTouchDelegate {
  public:
    virtual ~TableViewTouchDelegate() = default;
    virtual void tableViewTouchBegan(TableView* table) { (void)table; }
    // Only once the content has moved vertically since the touch began.
    virtual void tableViewTouchMoved(TableView* table) { (void)table; }
    virtual void tableViewTouchCanceled(TableView* table) { (void)table; }
    virtual void tableViewTouchEnded(TableView* table) { (void)table; }
};

}  // namespace ui
