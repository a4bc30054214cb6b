#include "game/compete/CompeteLoaders.h"

#include "game/compete/arena/ArenaPanel.h"
#include "game/compete/arena/ArenaRankPanel.h"
#include "game/compete/league/LeagueConstructionPanel.h"
#include "game/compete/league/LeagueListPanel.h"
#include "game/compete/league/LeagueMainPanel.h"
#include "game/compete/league/LeagueMemberPanel.h"
#include "game/compete/league/LeaguePanel.h"
#include "game/compete/league/LeagueRescurePanel.h"
#include "game/compete/league/LeagueShopPanel.h"
#include "game/compete/league/MailPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/shell/ScreenOpener.h"

namespace game {

void registerCompeteLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("PickcardView", PickcardViewLoader::loader());
    library.registerNodeLoader("ArenaPanel", ArenaPanelLoader::loader());
    library.registerNodeLoader("ArenaRankPanel", ArenaRankPanelLoader::loader());
    library.registerNodeLoader("WorldChallengePanel", WorldChallengePanelLoader::loader());
    library.registerNodeLoader("LeagueListPanel", LeagueListPanelLoader::loader());
    library.registerNodeLoader("LeagueMainPanel", LeagueMainPanelLoader::loader());
    library.registerNodeLoader("LeagueMemberPanel", LeagueMemberPanelLoader::loader());
    library.registerNodeLoader("LeagueShopPanel", LeagueShopPanelLoader::loader());
    library.registerNodeLoader("LeagueConstructionPanel", LeagueConstructionPanelLoader::loader());
    library.registerNodeLoader("LeagueRescurePanel", LeagueRescurePanelLoader::loader());
    library.registerNodeLoader("MailPanel", MailPanelLoader::loader());
    registerTabWindow(LeaguePanel::kMainLayout,
                      [] { return engine::Ref<ui::TabPanel>(LeaguePanel::create()); });
}

}  // namespace game
