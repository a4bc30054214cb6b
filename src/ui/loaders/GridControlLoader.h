// Loads grids ("GridControl"): "space", "cell height" and "cell width" (floats), "cells per
// row" (integer; other integers go to the configuration, then the engine), "auto select",
// "enable scroll", "can select" and "can horizontal scroll" (checks), "ccb", "first cell",
// "cell frame" and "cell frame selected" (strings).
#pragma once

#include "engine/layout/TableLoader.h"
#include "ui/lists/GridControl.h"
#include "ui/loaders/CcbControlLoader.h"

namespace ui {

extern const engine::LoaderTable<GridControl> kGridControlProperties;
using GridControlLoader =
    engine::TableLoader<GridControl, CcbControlLoader<configAll>, kGridControlProperties>;

}  // namespace ui
