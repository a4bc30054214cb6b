// The loaders of the framework's own layout classes: "PanelPage", "Panel" and "SubPage".
#pragma once

#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SubPage.h"

namespace ui {

// A window named in a layout is a plain window without a page; every property is the
// engine's.
using PanelLoader = engine::LoaderFor<Panel, engine::NodeLoader>;
// Sub-pages have no names of their own: all of their properties are their configuration's.
using SubPageLoader = engine::LoaderFor<SubPage, ConfigurableLoader<engine::LayerLoader>>;

// Registers the three in the library (the shared one unless given).
void registerFrameworkLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace ui
