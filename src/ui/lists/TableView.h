// The framework's table view: the engine's, with what every list and grid relies on.
//
// - A minimum content width, so that a list wider than its frame scrolls sideways.
// - A switch that stops the finger from scrolling and keeps taps.
// - A touch delegate that hears every touch phase.
// - Stricter touches: nothing scrolls while a modal alert stands above the table, or while
//   another window covers the screen that holds it; and a tap counts only when the finger
//   comes up over the row it went down on.
#pragma once

#include "engine/controls/TableView.h"
#include "engine/core/Ref.h"

namespace ui {

class TableViewTouchDelegate;

class TableView : public engine::TableView {
  public:
    // Lays out the rows from the source at once. The caller then sets the table delegate,
    // the touch delegate, the width, the fill order and the position.
    static engine::Ref<TableView> create(
        engine::TableViewDataSource* source, engine::Size viewSize,
        engine::ScrollDirection direction = engine::ScrollDirection::vertical);

    // 0 or less: none.
    float getWidth() const { return width_; }
    void setWidth(float width) { width_ = width; }
    bool getEnableScroll() const { return enableScroll_; }
    void setEnableScroll(bool enable) { enableScroll_ = enable; }
    // Not owned.
    TableViewTouchDelegate* getTouchDelegate() const { return touchDelegate_; }
    void setTouchDelegate(TableViewTouchDelegate* delegate) { touchDelegate_ = delegate; }

    // The width never falls below the minimum width.
    void setContainerSize(engine::Size size) override;

    bool touchBegan(engine::Touch& touch) override;
    void touchMoved(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;
    void touchCancelled(engine::Touch& touch) override;

  protected:
    TableView() = default;

  private:
    bool blockedByAlert() const;
    bool blockedByCoveringWindow() const;

    float width_ = 0;
    bool enableScroll_ = true;
    TableViewTouchDelegate* touchDelegate_ = nullptr;
    float touchStartOffset_ = 0;
};

}  // namespace ui
