/*
 * Ties the two class names used in layouts to their loaders, in whichever library the caller
 * passes.
 */
#include "game/hub/HubLoaders.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "game/hub/LeftCdListPanel.h"
#include "game/hub/MainPanel.h"

namespace game {

void registerHubLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("MainPanel", MainPanelLoader::loader());
    library.registerNodeLoader("LeftCdListPanel", LeftCdListPanelLoader::loader());
}

}  // namespace game
