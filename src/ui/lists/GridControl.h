// The data-bound grid: the array at its key as cells, "cells per row" to a row, each a
// button whose face is a sub-page of the cell layout filled from one element. A tap selects
// a cell: it shows its selected frame and its element becomes the control's data value.
// Optionally the first position holds a special cell of its own layout (an "add" tile),
// filled from the page data, and the elements follow it.
//
//     <GridControl at="20 20" size="560 400" key="items" ccb="bag_cell"
//                  int:cells-per-row="5" float:cell-height="104"
//                  cell-frame="tongyong/ty_cell.png"
//                  cell-frame-selected="tongyong/ty_cell_selected.png"/>
#pragma once

#include <string>

#include "engine/controls/TableView.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/lists/GridTableCell.h"
#include "ui/lists/TableView.h"
#include "ui/lists/TableViewTouchDelegate.h"
#include "ui/widgets/CcbControl.h"

namespace ui {

class GridControl : public CcbControl,
                    public GridTableCellDelegate,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public TableViewTouchDelegate {
  public:
    static engine::Ref<GridControl> create();
    // Placed by its bottom left corner, as the list is.
    bool init() override;

    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

    // --- layout properties; a count below 1 reads as 1
    int getNumbersOfCellsPerRow() const { return numbersOfCellsPerRow_; }
    void setNumbersOfCellsPerRow(int count) { numbersOfCellsPerRow_ = count; }
    int getCurrentSelectedIndex() const { return currentSelectedIndex_; }
    void setCurrentSelectedIndex(int index) { currentSelectedIndex_ = index; }
    float getSpace() const { return style_.space; }
    void setSpace(float space) { style_.space = space; }
    float getCellHeight() const { return cellHeight_; }
    void setCellHeight(float height) { cellHeight_ = height; }
    // Kept only: cells take the width of their own layout.
    float getCellWidth() const { return cellWidth_; }
    void setCellWidth(float width) { cellWidth_ = width; }
    bool getAutoSelect() const { return autoSelect_; }
    void setAutoSelect(bool on) { autoSelect_ = on; }
    bool getEnableScroll() const { return enableScroll_; }
    void setEnableScroll(bool on) { enableScroll_ = on; }
    bool getCanSelect() const { return canSelect_; }
    void setCanSelect(bool on) { canSelect_ = on; }
    bool getCanHorizontalScroll() const { return canHorizontalScroll_; }
    void setCanHorizontalScroll(bool on) { canHorizontalScroll_ = on; }
    const std::string& getCcb() const { return style_.ccb; }
    void setCcb(std::string ccb) { style_.ccb = std::move(ccb); }
    const std::string& getFirstCellCcb() const { return style_.firstCellCcb; }
    void setFirstCellCcb(std::string ccb) { style_.firstCellCcb = std::move(ccb); }
    const std::string& getCellFrame() const { return style_.frame; }
    void setCellFrame(std::string frame) { style_.frame = std::move(frame); }
    const std::string& getCellFrameSelected() const { return style_.frameSelected; }
    void setCellFrameSelected(std::string frame) { style_.frameSelected = std::move(frame); }

    // --- state
    engine::Array* getItems() const { return items_; }
    void setItems(engine::Array* items) { items_ = items; }
    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Dictionary* data) { rootDict_ = data; }
    TableView* getTableView() const { return tableView_; }
    void setTableView(TableView* table) { tableView_ = table; }

    // Shows the cell selected or not; selecting also publishes the current selection.
    virtual void selectCellAtIndex(int index, bool selected);
    // The cell at a grid index while its row is on screen, else null.
    virtual GridCell* cellAtIndex(int index) const;

    // --- rows and taps
    void gridTableCellDidTapItemAtIndex(GridTableCell* row, int rowIndex, int column) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, std::size_t index) override;
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table,
                                                        std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableViewTouchMoved(TableView* table) override;

  protected:
    GridControl() = default;

  private:
    int perRow();
    void takeItems(engine::Dictionary* data);
    void placeFirstCell();
    // A grid that showed rows keeps its place; one that showed none starts at its first row.
    void reloadKeepingOffset();
    void showFirstRow();
    void buildTableView();
    void publishSelection();
    void showSelectionIn(GridTableCell& row);

    int numbersOfCellsPerRow_ = 5;
    int currentSelectedIndex_ = -1;
    float cellHeight_ = 164, cellWidth_ = 100;
    bool autoSelect_ = false, enableScroll_ = true, canSelect_ = true;
    bool canHorizontalScroll_ = false;
    GridCellStyle style_;
    engine::Ref<engine::Array> items_;
    engine::Ref<engine::Dictionary> rootDict_;
    engine::Ref<TableView> tableView_;
    std::size_t rowsShown_ = 0;
    engine::WeakRef<GridTableCell> highlightedRow_;
};

}  // namespace ui
