#include "game/team/players/PlayersLoaders.h"

#include "game/shell/ScreenOpener.h"
#include "game/team/players/CareerPanel.h"
#include "game/team/players/DraftPanel.h"
#include "game/team/players/PlayerExchangePanel.h"
#include "game/team/players/TeamDetailPanel.h"
#include "game/team/players/TeamInfoPanel.h"
#include "game/team/players/TeamMainPanel.h"
#include "ui/loaders/PanelPageLoader.h"

namespace game {

namespace {

using TeamMainPanelLoader = ui::PageLoaderFor<TeamMainPanel>;
using TeamDetailPanelLoader = ui::PageLoaderFor<TeamDetailPanel>;
using CareerPanelLoader = ui::PageLoaderFor<CareerPanel>;
// The team-setting page shows its layout as it stands: the page base, with nothing of its own.
using TeamSettingPanelLoader = ui::PageLoaderFor<ui::PanelPage>;
using DraftPanelLoader = ui::PageLoaderFor<DraftPanel>;
using PlayerExchangePanelLoader = ui::PageLoaderFor<PlayerExchangePanel>;
// A page of the player database shows its tab's players as its layout says.
using PlayerDatabasePanelLoader = ui::PageLoaderFor<ui::PanelPage>;

}  // namespace

void registerPlayersLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("TeamMainPanel", TeamMainPanelLoader::loader());
    library.registerNodeLoader("TeamDetailPanel", TeamDetailPanelLoader::loader());
    library.registerNodeLoader("TeamSettingPanel", TeamSettingPanelLoader::loader());
    library.registerNodeLoader("CareerPanel", CareerPanelLoader::loader());
    library.registerNodeLoader("DraftPanel", DraftPanelLoader::loader());
    library.registerNodeLoader("PlayerExchangePanel", PlayerExchangePanelLoader::loader());
    library.registerNodeLoader("PlayerDatabasePanel", PlayerDatabasePanelLoader::loader());
    registerTabWindow(TeamInfoPanel::kRosterLayout,
                      [] { return engine::Ref<ui::TabPanel>(TeamInfoPanel::create()); });
}

}  // namespace game
