// Loads buttons: per-state backgrounds ("background", "background-highlighted",
// "background-disabled"), titles ("title", "title-highlighted", "title-disabled", taken
// as "title|1" to "title|3") and title colours, "font", "font-size", "preferred-size"
// (taken as "preferedSize"), "zoom-on-touch", and the border widths of the backgrounds.
#pragma once

#include "engine/controls/ControlButton.h"
#include "engine/layout/ControlLoader.h"
#include "engine/layout/TableLoader.h"

namespace engine {

extern const LoaderTable<ControlButton> kButtonProperties;
using ButtonLoader = TableLoader<ControlButton, ControlLoader, kButtonProperties>;

}  // namespace engine
