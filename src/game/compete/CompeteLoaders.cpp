#include "game/compete/CompeteLoaders.h"

#include "game/compete/CompeteWindows.h"
#include "game/compete/arena/ArenaPanel.h"
#include "game/compete/arena/ArenaRankPanel.h"
#include "game/compete/caddy/CaddyArrestPanel.h"
#include "game/compete/caddy/CaddyListControl.h"
#include "game/compete/caddy/CaddyPanel.h"
#include "game/compete/caddy/CaddyTabPanel.h"
#include "game/compete/caddy/CompetitorPanel.h"
#include "game/compete/caddy/MasterPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/shell/ScreenOpener.h"

namespace game {

void registerCompeteLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("PickcardView", PickcardViewLoader::loader());
    library.registerNodeLoader("ArenaPanel", ArenaPanelLoader::loader());
    library.registerNodeLoader("ArenaRankPanel", ArenaRankPanelLoader::loader());
    library.registerNodeLoader("WorldChallengePanel", WorldChallengePanelLoader::loader());
    library.registerNodeLoader("CaddyPanel", CaddyPanelLoader::loader());
    library.registerNodeLoader("MasterPanel", MasterPanelLoader::loader());
    library.registerNodeLoader("CompetitorPanel", CompetitorPanelLoader::loader());
    library.registerNodeLoader("CaddyArrestPanel", CaddyArrestPanelLoader::loader());
    library.registerNodeLoader("CaddyListControl", CaddyListControlLoader::loader());
    registerTabWindow(kCaddyLayout,
                      [] { return engine::Ref<ui::TabPanel>(CaddyTabPanel::create()); });
}

}  // namespace game
