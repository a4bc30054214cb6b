/*
 * Visibility is recomputed from both flags whenever either is set.
 */
#include "ui/page/PassingLine.h"

#include "ui/page/WindowStack.h"

namespace ui {

void PassingLine::setOnShow(bool on) {
    onShow_ = on;
    // Refreshed before follow(), which would otherwise use an outdated answer.
    if (on) yielding_ = windowMeets(*this);
    follow();
}

void PassingLine::giveWay(bool yield) {
    yielding_ = yield;
    follow();
}

void PassingLine::follow() {
    setVisible(onShow_ && !yielding_);
}

}  // namespace ui
