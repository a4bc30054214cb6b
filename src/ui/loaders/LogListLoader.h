// Loads log lists ("LogList"): "cell height" (float), "format" and "color" (strings; the
// colour is "red,green,blue" in decimal, and fewer than three parts leave it white). Other
// strings go to the configuration, then the engine; checks and integers go straight to the
// engine.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/lists/LogList.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

extern const engine::LoaderTable<LogList> kLogListProperties;
using LogListLoader =
    engine::TableLoader<LogList, ConfigurableLoader<engine::NodeLoader, configStrings>,
                        kLogListProperties>;

}  // namespace ui
