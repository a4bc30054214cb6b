/*
 * Ties each equipment screen's class name to the loader that builds it, in the library passed in
 * or the shared one by default. The names are plain strings, so renaming a class does not update
 * them: a name changed here must change in the layouts that use it too.
 */
#include "game/team/equipment/EquipmentLoaders.h"

#include "game/team/equipment/EquipmentChipPanel.h"
#include "game/team/equipment/EquipmentComposePanel.h"
#include "game/team/equipment/EquipmentEnhance.h"
#include "game/team/equipment/EquipmentEquipPanel.h"
#include "game/team/equipment/EquipmentPage.h"
#include "game/team/equipment/EquipmentShopPanel.h"
#include "ui/page/Panel.h"

namespace game {

void registerEquipmentLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("EquipmentPage", EquipmentPageLoader::loader());
    library.registerNodeLoader("EquipmentEquipPanel", EquipmentEquipPanelLoader::loader());
    library.registerNodeLoader("EquipmentShopPanel", EquipmentShopPanelLoader::loader());
    library.registerNodeLoader("EquipmentEnhance", EquipmentEnhanceLoader::loader());
    library.registerNodeLoader("EquipmentChipPanel", EquipmentChipPanelLoader::loader());
    library.registerNodeLoader("EquipmentComposePanel", EquipmentComposePanelLoader::loader());
}

}  // namespace game
