// Registers the loaders of the lists, grids and scroll grids: "ListContainer", "FormList",
// "GridControl", "GridScrollView", "MapScrollView" and "LogList".
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace ui {

void registerListLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace ui
