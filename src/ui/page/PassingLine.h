// A line that a window kept under every window shows for a while (the hub's chat line, its
// loudspeaker strip). It gives way to the windows above: hidden while the frame of one meets
// it, so that no window's edge ever cuts it, and shown again once none does, unless its own
// time ran out meanwhile. The window stack tells it when the windows change
// (WindowStack.h); a line that starts its show looks for itself.
#pragma once

#include "engine/scene/Node.h"

namespace ui {

class PassingLine : public engine::Node {
  public:
    // On show, or not, as the line's own time says.
    void setOnShow(bool on);
    bool isOnShow() const { return onShow_; }
    // Whether a window above meets it now.
    void giveWay(bool yield);

  protected:
    PassingLine() = default;

  private:
    void follow();

    bool onShow_ = false, yielding_ = false;
};

}  // namespace ui
