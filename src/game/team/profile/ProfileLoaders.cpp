#include "game/team/profile/ProfileLoaders.h"

#include "game/team/profile/SetInfoPanel.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

using SetInfoPanelLoader = ui::PageLoaderFor<SetInfoPanel>;

}  // namespace

void registerProfileLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("SetInfoPanel", SetInfoPanelLoader::loader());
}

}  // namespace game
