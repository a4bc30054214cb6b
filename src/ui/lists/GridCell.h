// One cell of a grid: a configurable button whose face is a sub-page loaded from the cell
// layout and filled from one element. A press that the grid scrolls away from, or that
// starts on a part of the cell scrolled out below the grid, gives no tap.
#pragma once

#include <string_view>

#include "engine/controls/ControlButton.h"
#include "engine/core/Ref.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SubPage.h"

namespace ui {

class GridCell : public engine::ControlButton, public ControlConfigure {
  public:
    // A cell layout that does not load gives a plain button without face.
    static engine::Ref<GridCell> create(std::string_view layout);
    using engine::ControlButton::init;
    virtual bool init(std::string_view layout);

    SubPage* getCell() const { return cell_; }
    void setCell(SubPage* cell) { cell_ = cell; }
    // Fills the face from the element and makes it the cell's data value.
    void setItem(engine::Dictionary* item);
    // The grid scrolled under the finger: the press is over.
    void cancelPress();

    bool touchBegan(engine::Touch& touch) override;
    void touchMoved(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;
    void touchCancelled(engine::Touch& touch) override;

  protected:
    GridCell() = default;

  private:
    bool outsideScrollingFrame(const engine::Touch& touch) const;

    engine::Ref<SubPage> cell_;
    bool pressed_ = false;
};

}  // namespace ui
