// Whether a window's texts keep inside their boxes on the screen as it stands: at the
// screen's pixel density a text is measured again, as it is rasterised, and must not be
// wider than its label (a label that wraps: not taller than a fixed height), and every label
// outside a scrolling list must lie inside its window, or wholly outside it (slid away).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace journeys {

// One line per text that leaves its box: what it says and by how much; empty when all fit.
std::vector<std::string> textsOutsideTheirBoxes(engine::Node& window);

}  // namespace journeys
