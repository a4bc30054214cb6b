#include "ui/lists/ConfigurableScrollView.h"

namespace ui {

namespace {
constexpr int kVertical = 1;
}

bool ConfigurableScrollView::initWithTouchPriority(int priority) {
    if (!engine::ScrollView::init()) return false;
    setDirection(engine::ScrollDirection::vertical);
    setTouchPriority(priority);
    return true;
}

// A direction outside the three leaves the one the view has.
void ConfigurableScrollView::reloadCells() {
    if (dir_ == kVertical || dir_ < 0 || dir_ > 2) return;
    setDirection(static_cast<engine::ScrollDirection>(dir_));
}

}  // namespace ui
