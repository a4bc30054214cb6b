/*
 * Ties the class names used by the bag's layouts to their loaders and gives the shell's opener a
 * way to build the bag window.
 */
#include "game/team/bag/BagLoaders.h"

#include "game/shell/ScreenOpener.h"
#include "game/team/bag/InventoryInfoPanel.h"
#include "game/team/bag/InventorySpeaker.h"
#include "game/team/bag/InventoryStarPanel.h"
#include "game/team/bag/InventoryUsePanel.h"
#include "ui/loaders/PanelPageLoader.h"

namespace game {

namespace {

// The bag's own tab shows the items as its layout says; the window feeds it.
using InventoryPanelLoader = ui::PageLoaderFor<ui::PanelPage>;

}  // namespace

void registerBagLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("InventoryPanel", InventoryPanelLoader::loader());
    library.registerNodeLoader("InventoryUsePanel", InventoryUsePanelLoader::loader());
    library.registerNodeLoader("InventorySpeaker", InventorySpeakerLoader::loader());
    library.registerNodeLoader("InventoryStarPanel", InventoryStarPanelLoader::loader());
    // The window is built inside the function, not at registration, because creating it already
    // asks the server for the items. The Ref is converted to the base type the opener works with.
    registerTabWindow(InventoryInfoPanel::kBagLayout,
                      [] { return engine::Ref<ui::TabPanel>(InventoryInfoPanel::create()); });
}

}  // namespace game
