// A grid of layout cells in a plain scroll view: every element of the array at its key is a
// cell at once, for short collections whose cells are faces with buttons of their own.
// Cells are kept when the array shrinks, hidden, and shown again when it grows.
//
//     <GridScrollView at="20 20" size="400 200" key="rewards" ccb="reward_cell"
//                     cells-per-row="3"/>
#pragma once

#include <cstddef>

#include "engine/core/Ref.h"
#include "ui/lists/ConfigurableScrollView.h"
#include "ui/lists/GridCell.h"

namespace ui {

class GridScrollView : public ConfigurableScrollView {
  public:
    // Tags of the cells: 1000 + index.
    static constexpr int kCellTagBase = 1000;
    // Between cells and around them.
    static constexpr float kGap = 5;

    static engine::Ref<GridScrollView> create();
    bool init() override;

    // No conditions apply: the array at "my key", or at the key, and the cells.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;
    void reloadCells() override;

    std::size_t numberOfCells() const { return getItems() ? getItems()->count() : 0; }
    virtual engine::Ref<GridCell> createCellForIndex(std::size_t index);
    virtual void reloadCellAtIndex(std::size_t index, GridCell* cell);

  protected:
    GridScrollView() = default;

  private:
    engine::Size measureCell() const;
    void hideCells();
    GridCell* cellFor(std::size_t index);
    float layOutCells(engine::Size cell);
};

}  // namespace ui
