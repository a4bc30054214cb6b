#include "game/team/lineup/LineupLoaders.h"

#include "game/team/lineup/FormAddpointPanel.h"
#include "game/team/lineup/FormChooseMascotPanel.h"
#include "game/team/lineup/FormCopyPanel.h"
#include "game/team/lineup/FormPlayerCard.h"
#include "game/team/lineup/FormTacticsCard.h"
#include "game/team/lineup/FormTacticsPanel.h"
#include "ui/loaders/PanelPageLoader.h"

namespace game {

namespace {

using FormChooseMascotPanelLoader = ui::PageLoaderFor<FormChooseMascotPanel>;
using FormCopyPanelLoader = ui::PageLoaderFor<FormCopyPanel>;
using FormTacticsPanelLoader = ui::PageLoaderFor<FormTacticsPanel>;
using FormAddpointPanelLoader = ui::PageLoaderFor<FormAddpointPanel>;

}  // namespace

void registerLineupLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("FormPlayerCard", FormPlayerCardLoader::loader());
    library.registerNodeLoader("FormTacticsCard", FormTacticsCardLoader::loader());
    library.registerNodeLoader("FormChooseMascotPanel", FormChooseMascotPanelLoader::loader());
    library.registerNodeLoader("FormCopyPanel", FormCopyPanelLoader::loader());
    library.registerNodeLoader("FormTacticsPanel", FormTacticsPanelLoader::loader());
    library.registerNodeLoader("FormAddpointPanel", FormAddpointPanelLoader::loader());
}

}  // namespace game
