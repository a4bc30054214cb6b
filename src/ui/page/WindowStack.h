// The windows on the root layer as a stack, drawn bottom to top, and the two rules that
// keep a stack readable:
// - one close button shows, the top window's: a window's own button hides while a window
//   with a close button lies over it, and comes back when that one closes;
// - a window's edge never cuts a label it must leave whole, those of the windows kept under
//   every window (the hub's) and the titles of all the windows below: a window that would
//   moves up or down, by the least that covers the label or clears it, within the screen.
#pragma once

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

namespace ui {

class Panel;

// Shows the close button of the top window that has one and hides the others.
void settleCloseButtons(engine::Node& root);

// Moves the newly shown window so that its frame cuts no label it must leave whole.
void keepLabelsBelowWhole(Panel& window);

// Every window on the root layer, bottom to top, as keepLabelsBelowWhole: for labels below
// that changed since the windows were shown.
void keepWindowsOffLabelsBelow(engine::Node& root);

// The node's box in the space of the root layer.
engine::Rect boxOnRoot(const engine::Node& node, const engine::Node& root);

}  // namespace ui
