// One row of a grid: a fixed number of cells side by side (cell k tagged 1000 + k) and,
// in the grid's first row, an optional special first cell (tag 999) in place of cell 0.
#pragma once

#include <string>

#include "engine/controls/TableViewCell.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/lists/GridCell.h"

namespace ui {

class GridTableCell;

inline constexpr int kGridCellTagBase = 1000;
inline constexpr int kGridFirstCellTag = 999;

class GridTableCellDelegate {
  public:
    virtual ~GridTableCellDelegate() = default;
    virtual void gridTableCellDidTapItemAtIndex(GridTableCell* row, int rowIndex, int column) {
        (void)row, (void)rowIndex, (void)column;
    }
    virtual void gridCellDidPressDownAtIndex(GridCell* cell, int rowIndex, int column) {
        (void)cell, (void)rowIndex, (void)column;
    }
};

// The look of one grid's cells.
struct GridCellStyle {
    std::string ccb;            // the cell face
    std::string frame;          // nine-slice of the normal state
    std::string frameSelected;  // of the selected and pressed states
    float space = 5;            // before each cell
    std::string firstCellCcb;   // the special first cell
};

class GridTableCell : public engine::TableViewCell {
  public:
    static engine::Ref<GridTableCell> create(int cellsPerRow, const GridCellStyle& style);

    // Not owned.
    GridTableCellDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GridTableCellDelegate* delegate) { delegate_ = delegate; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool getCanSelect() const { return canSelect_; }
    void setCanSelect(bool can) { canSelect_ = can; }
    const std::string& getFirstCellCcb() const { return firstCellCcb_; }
    void setFirstCellCcb(std::string ccb) { firstCellCcb_ = std::move(ccb); }
    engine::Array* getCells() const { return cells_; }
    void setCells(engine::Array* cells) { cells_ = cells; }

    // Shows the row's elements of the items, every cell unselected.
    virtual void reloadData(engine::Array* items, int rowIndex, engine::Dictionary* rootDict);
    // Shows the cell at the column selected (disabled) or not; nothing without canSelect.
    virtual void selectCellAtIndex(int column, bool selected);
    GridCell* cellAt(int column) const;

  protected:
    GridTableCell() = default;
    using engine::TableViewCell::init;
    virtual bool init(int cellsPerRow, const GridCellStyle& style);
    virtual void cellTapped(engine::Control* sender);

  private:
    void addCell(int column, const GridCellStyle& style);
    void addFirstCell(const GridCellStyle& style);
    void showElement(GridCell& cell, engine::Object* element);

    int count_ = 0;
    GridTableCellDelegate* delegate_ = nullptr;
    int index_ = 0;
    bool canSelect_ = true;
    std::string firstCellCcb_;
    engine::Ref<engine::Array> cells_;
};

}  // namespace ui
