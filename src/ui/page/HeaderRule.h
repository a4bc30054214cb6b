// The accent rule under a window's header: a line across the window frame, 100 points below
// its top, where the titles and tabs stand above it. A page whose boxes rise into that line
// would have the rule run behind them and show at their sides; it then moves to the nearest
// free band between the header and the boxes (above them first), or goes where there is none.
// A page that draws its own rule across the window's upper half gets no second one.
#pragma once

#include "engine/scene/Node.h"

namespace ui {

class Panel;

// The node tag of the rule, a child of the window.
inline constexpr int kHeaderRuleTag = 1997;

// Puts the rule on the window's frame, or moves it to fit the page it now shows.
void placeHeaderRule(Panel& window);

}  // namespace ui
