// What the eye finds wrong in a window as it is drawn over the others on the root layer:
// the hub drawn above it, more than one close button on the screen, buttons over buttons,
// a label past the screen, the window's edge cutting a label of a window below it (the hub's
// name card, a parent's title), a label that shows punctuation alone, a toast over a title or
// a header rule, a grid whose cells run past its sides.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace journeys {

// One line per fault, naming what shows it; empty when there is none.
std::vector<std::string> drawnTreeFaults(engine::Node& window);

}  // namespace journeys
