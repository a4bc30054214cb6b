/*
 * Adds to the engine's table the conditions under which a finger may scroll it, and reports the
 * touch to a second delegate. The blocks are checked at every move, so an alert that opens in the
 * middle of a drag stops it; the start and end of a touch are not blocked.
 */
#include "ui/lists/TableView.h"

#include <algorithm>

#include "ui/lists/TableScrollGuard.h"
#include "ui/lists/TableViewTouchDelegate.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/ScreenHost.h"

namespace ui {

using engine::Node;

namespace {

bool insideAlert(const Node* node) {
    for (; node; node = node->parent())
        if (dynamic_cast<const AlertPanel*>(node)) return true;
    return false;
}

}  // namespace

engine::Ref<TableView> TableView::create(engine::TableViewDataSource* source, engine::Size viewSize,
                                         engine::ScrollDirection direction) {
    auto table = engine::Ref<TableView>::adopt(new TableView());
    if (!table->init()) return nullptr;
    table->setViewSize(viewSize);
    // The source must be set before the reload, which asks it for the rows. That happens before
    // create returns, so the source cannot yet count on holding the table.
    table->engine::ScrollView::setDirection(direction);
    table->setDataSource(source);
    table->reloadData();
    return table;
}

void TableView::setContainerSize(engine::Size size) {
    // Only widens: with width_ 800 a width of 606 becomes 800 and 900 stays; zero sets no minimum.
    if (width_ > 0) size.width = std::max(size.width, width_);
    engine::TableView::setContainerSize(size);
}

bool TableView::touchBegan(engine::Touch& touch) {
    touchStartOffset_ = contentOffset().y;
    if (touchDelegate_) touchDelegate_->tableViewTouchBegan(this);
    return engine::TableView::touchBegan(touch);
}

// A table outside every alert stays still while one is open.
bool TableView::blockedByAlert() const {
    Node* root = ScreenHost::current().rootLayer();
    if (!root || insideAlert(parent())) return false;
    // Only direct children of the root layer count as open alerts.
    return std::any_of(root->children().begin(), root->children().end(),
                       [](const auto& child) { return dynamic_cast<AlertPanel*>(child.get()); });
}

bool TableView::blockedByCoveringWindow() const {
    const Node* screen = parent() ? parent()->parent() : nullptr;
    return screen && TableScrollGuard::current().isCovered(screen);
}

void TableView::touchMoved(engine::Touch& touch) {
    // A blocked move also keeps the touched cell and tells the delegate nothing.
    if (blockedByAlert() || blockedByCoveringWindow()) return;
    if (enableScroll_) engine::ScrollView::touchMoved(touch);
    if (engine::TableViewCell* cell = touchedCell(); cell && isTouchMoved()) {
        // The cell is forgotten so that a drag does not end as a tap; the local pointer still
        // serves the unhighlight call.
        forgetTouchedCell();
        if (tableDelegate()) tableDelegate()->tableCellUnhighlight(this, cell);
    }
    // Measured from the start of the touch: from -120, a move to -90 is reported, while one that
    // leaves or returns the content to -120 is not.
    if (contentOffset().y != touchStartOffset_ && touchDelegate_)
        touchDelegate_->tableViewTouchMoved(this);
}

// A hidden table still ends the scroll view's touch, so that it takes the next one.
void TableView::touchEnded(engine::Touch& touch) {
    // The touch delegate hears nothing of this end.
    if (!isShownOnScene()) {
        forgetTouchedCell();
        return engine::ScrollView::touchEnded(touch);
    }
    engine::TableView::touchEnded(touch);
    if (touchDelegate_) touchDelegate_->tableViewTouchEnded(this);
}

void TableView::touchCancelled(engine::Touch& touch) {
    engine::TableView::touchCancelled(touch);
    if (touchDelegate_) touchDelegate_->tableViewTouchCanceled(this);
}

}  // namespace ui
