// Loads the scroll grid and the map view ("GridScrollView", "MapScrollView"), whose string
// properties are "ccb", "cells per row" (a number in text), "my key" and "dir" (a number in
// text). Every string but "dir" then also goes to the configuration and the engine; checks
// and integers go straight to the engine's scroll view loader.
#pragma once

#include <string>

#include "engine/core/TextNumber.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/lists/GridScrollView.h"
#include "ui/lists/MapScrollView.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

template <class View>
inline const engine::LoaderTable<View> kScrollGridProperties{
    .strings =
        {{"dir", [](View& view, std::string_view dir) { view.setDir(engine::parseInt(dir)); }},
         {"ccb", [](View& view, std::string_view layout) { view.setCcb(std::string(layout)); },
          engine::Then::passOn},
         {"cells per row",
          [](View& view, std::string_view cells) {
              view.setNumbersOfCellsPerRow(engine::parseInt(cells));
          },
          engine::Then::passOn},
         {"my key", [](View& view, std::string_view key) { view.setMyKey(std::string(key)); },
          engine::Then::passOn}},
};

template <class View>
using ScrollGridLoader =
    engine::TableLoader<View, ConfigurableLoader<engine::ScrollViewLoader, configStrings>,
                        kScrollGridProperties<View>>;

using GridScrollViewLoader = ScrollGridLoader<GridScrollView>;
using MapScrollViewLoader = ScrollGridLoader<MapScrollView>;

}  // namespace ui
