/*
 * Puts the loader of SetInfoPanel into the given library under the name "SetInfoPanel".
 */
#include "game/team/profile/ProfileLoaders.h"

#include "game/team/profile/SetInfoPanel.h"
#include "ui/page/Panel.h"

namespace game {

void registerProfileLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("SetInfoPanel", SetInfoPanelLoader::loader());
}

}  // namespace game
