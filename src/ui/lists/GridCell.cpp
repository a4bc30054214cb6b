#include "ui/lists/GridCell.h"

#include "engine/controls/ScrollView.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/SubPage.h"

namespace ui {

namespace {
constexpr int kFaceZ = 5;
}  // namespace

engine::Ref<GridCell> GridCell::create(std::string_view layout) {
    auto cell = engine::Ref<GridCell>::adopt(new GridCell());
    return cell->init(layout) ? cell : nullptr;
}

bool GridCell::init(std::string_view layout) {
    if (!engine::ControlButton::init()) return false;
    // The grid's table view must see the touch too, whichever registered first: a drag
    // that starts on a cell scrolls the grid.
    setSwallowsTouches(false);
    engine::Ref<engine::Node> node = nodeFromCcb(layout);
    cell_ = dynamic_cast<SubPage*>(node.get());
    if (!cell_) return true;
    setZoomOnTouchDown(false);
    setPreferredSize(cell_->contentSize());
    cell_->setAnchorPoint({0, 0});
    cell_->setPosition({0, 0});
    addChild(cell_, kFaceZ);
    return true;
}

void GridCell::setItem(engine::Dictionary* item) {
    if (cell_) cell_->reloadData(item);
    setDictValue(item);
}

void GridCell::cancelPress() {
    setHighlighted(false);
    pressed_ = false;
}

// Cells scrolled out of the grid's frame are clipped from sight and must not take
// touches either: the row's parent's parent is the table view.
bool GridCell::outsideScrollingFrame(const engine::Touch& touch) const {
    const engine::Node* frame =
        parent() && parent()->parent() ? parent()->parent()->parent() : nullptr;
    if (!frame) return false;
    const engine::Vec2 point = frame->convertToNodeSpace(touch.location);
    if (point.y <= 0) return true;
    const bool clips = dynamic_cast<const engine::ScrollView*>(frame) &&
                       static_cast<const engine::ScrollView*>(frame)->isClippingToBounds();
    return clips && point.y >= frame->contentSize().height;
}

bool GridCell::touchBegan(engine::Touch& touch) {
    pressed_ = true;
    if (outsideScrollingFrame(touch)) return false;
    return engine::ControlButton::touchBegan(touch);
}

void GridCell::touchMoved(engine::Touch& touch) {
    if (!pressed_) return;
    engine::ControlButton::touchMoved(touch);
    if (isTouchInside(touch)) return;
    setHighlighted(false);
    setEnabled(true);
    pressed_ = false;
}

// A press the grid took away ends quietly, without a tap.
void GridCell::touchEnded(engine::Touch& touch) {
    pressed_ = false;
    if (isHighlighted())
        engine::ControlButton::touchEnded(touch);
    else
        engine::ControlButton::touchCancelled(touch);
}

void GridCell::touchCancelled(engine::Touch& touch) {
    pressed_ = false;
    engine::ControlButton::touchCancelled(touch);
}

}  // namespace ui
