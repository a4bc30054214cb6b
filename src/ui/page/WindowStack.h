// The windows on the root layer as a stack, drawn bottom to top, under a veil that shades
// all below the top window, and the two rules that keep a stack readable:
// - one close button shows, the top window's: a window's own button hides while a window
//   with a close button lies over it, and comes back when that one closes;
// - a window's edge never cuts a label it must leave whole, those of the windows kept under
//   every window (the hub's) and the titles of all the windows below: a window that would
//   moves up or down, by the least that covers the label or clears it, within the screen;
//   the lines those windows show for a while (PassingLine.h) give way instead, for they
//   come and go while a window stands, and so do the pieces any window keeps whole (the
//   hub's top bar, its bottom bar's buttons and edge tabs, a hub's tiles), which no window
//   can both cover and leave whole at every size.
#pragma once

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"

namespace ui {

class Panel;
class PassingLine;

// Shows the close button of the top window that has one and hides the others; the veil
// follows (settleVeil).
void settleCloseButtons(engine::Node& root);

// The top window with a frame, or a notice, shades all the screen beneath it: what lies
// below reads as behind it, whatever its edge meets. One veil, the top window's own child,
// so that it goes with that window; the one under it takes it over when it closes.
void settleVeil(engine::Node& root);

// Moves the newly shown window so that its frame cuts no label it must leave whole.
void keepLabelsBelowWhole(Panel& window);

// Every window on the root layer, bottom to top, as keepLabelsBelowWhole: for labels below
// that changed since the windows were shown.
void keepWindowsOffLabelsBelow(engine::Node& root);

// Every passing line of the windows kept under every window, and every piece kept whole of
// any window, gives way to the windows above that meet it, or shows again where none does.
void letPassingLinesGiveWay(engine::Node& root);

// Whether the frame of a window above the line's own meets what the line shows when on show.
bool windowMeets(const PassingLine& line);

// The node's box in the space of the root layer.
engine::Rect boxOnRoot(const engine::Node& node, const engine::Node& root);

}  // namespace ui
