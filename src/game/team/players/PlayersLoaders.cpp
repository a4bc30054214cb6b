/*
 * Connects names to loaders for the club's player screens, so that a lookup by name yields a node
 * of the matching class. registerPlayersLoaders fills the library it is given with one loader per
 * name, then hands the club window to the shell's opener as a factory under the roster layout's
 * name. The two aliases in the unnamed namespace cover pages that need no class of their own.
 * Nothing is built here beyond the loaders, and no state is kept.
 */
#include "game/team/players/PlayersLoaders.h"

#include "game/shell/ScreenOpener.h"
#include "game/team/players/CareerPanel.h"
#include "game/team/players/DraftPanel.h"
#include "game/team/players/ExcitingPanel.h"
#include "game/team/players/PlayerEnchantmentPanel.h"
#include "game/team/players/PlayerExchangePanel.h"
#include "game/team/players/PlayerTrainPanel.h"
#include "game/team/players/RebornPanel.h"
#include "game/team/players/SkillEnchantmentCell.h"
#include "game/team/players/SkillEnchantmentPanel.h"
#include "game/team/players/StarLevelPanel.h"
#include "game/team/players/TalentMainPanel.h"
#include "game/team/players/TalentShopPanel.h"
#include "game/team/players/TeamDetailPanel.h"
#include "game/team/players/TeamInfoPanel.h"
#include "game/team/players/TeamMainPanel.h"
#include "ui/loaders/PanelPageLoader.h"

namespace game {

namespace {

// The team-setting page shows its layout as it stands: the page base, with nothing of its own.
using TeamSettingPanelLoader = ui::PageLoaderFor<ui::PanelPage>;
// A page of the player database shows its tab's players as its layout says.
using PlayerDatabasePanelLoader = ui::PageLoaderFor<ui::PanelPage>;

}  // namespace

void registerPlayersLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("TeamMainPanel", TeamMainPanelLoader::loader());
    library.registerNodeLoader("TeamDetailPanel", TeamDetailPanelLoader::loader());
    // This name and "PlayerDatabasePanel" below both resolve to the loader type of the plain
    // ui::PanelPage. A page that needs behaviour of its own gets its own class and alias, while
    // its registered name can stay as it is.
    library.registerNodeLoader("TeamSettingPanel", TeamSettingPanelLoader::loader());
    library.registerNodeLoader("CareerPanel", CareerPanelLoader::loader());
    library.registerNodeLoader("ExcitingPanel", ExcitingPanelLoader::loader());
    library.registerNodeLoader("StarLevelPanel", StarLevelPanelLoader::loader());
    library.registerNodeLoader("RebornPanel", RebornPanelLoader::loader());
    library.registerNodeLoader("PlayerEnchantmentPanel", PlayerEnchantmentPanelLoader::loader());
    library.registerNodeLoader("SkillEnchantmentPanel", SkillEnchantmentPanelLoader::loader());
    library.registerNodeLoader("SkillEnchantmentCell", SkillEnchantmentCellLoader::loader());
    library.registerNodeLoader("PlayerTrainPanel", PlayerTrainPanelLoader::loader());
    library.registerNodeLoader("TalentMainPanel", TalentMainPanelLoader::loader());
    library.registerNodeLoader("TalentShopPanel", TalentShopPanelLoader::loader());
    library.registerNodeLoader("DraftPanel", DraftPanelLoader::loader());
    library.registerNodeLoader("PlayerExchangePanel", PlayerExchangePanelLoader::loader());
    library.registerNodeLoader("PlayerDatabasePanel", PlayerDatabasePanelLoader::loader());
    // The window does not go into the library argument, so a caller that passes its own library
    // still registers it with the opener. The lambda captures nothing and creates a new
    // TeamInfoPanel on each call.
    registerTabWindow(TeamInfoPanel::kRosterLayout,
                      [] { return engine::Ref<ui::TabPanel>(TeamInfoPanel::create()); });
}

}  // namespace game
