/*
 * Makes the competitive screens known by name, in two ways. Node classes go into the given
 * library, each class name paired with the loader for that class, so that a layout naming the
 * class can be built. Three tab windows go through registerTabWindow instead, each a layout name
 * paired with a factory. Nothing is created or shown here, so this has to run before a layout or
 * window that relies on these names is asked for.
 */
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
#include "game/compete/elite/EliteCardList.h"
#include "game/compete/elite/EliteCardPanel.h"
#include "game/compete/elite/EliteInstancePanel.h"
#include "game/compete/elite/EliteInstanceTrainingPanel.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "game/compete/escort/MascotChoosePanel.h"
#include "game/compete/escort/MascotMainPanel.h"
#include "game/compete/escort/MascotOptionPanel.h"
#include "game/compete/escort/MascotRobPanel.h"
#include "game/compete/escort/MascotUpgradePanel.h"
#include "game/compete/king/KCResetPanel.h"
#include "game/compete/king/KCRewardPanel.h"
#include "game/compete/king/KCTrainPanel.h"
#include "game/compete/king/KCTrainPanel_2.h"
#include "game/compete/king/KCTrainQuickPanel.h"
#include "game/compete/king/KingChallengeMInfoPanel.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/league/LeagueApplicationPanel.h"
#include "game/compete/league/LeagueConstructionPanel.h"
#include "game/compete/league/LeagueListPanel.h"
#include "game/compete/league/LeagueMainPanel.h"
#include "game/compete/league/LeagueMatchApplyPanel.h"
#include "game/compete/league/LeagueMatchPanel.h"
#include "game/compete/league/LeagueMemberPanel.h"
#include "game/compete/league/LeaguePanel.h"
#include "game/compete/league/LeagueRankCell.h"
#include "game/compete/league/LeagueRescurePanel.h"
#include "game/compete/league/LeagueShopPanel.h"
#include "game/compete/league/MailPanel.h"
#include "game/compete/league/SchedulePanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/compete/rooms/ConfirmChangeRoom.h"
#include "game/compete/rooms/ManagerAutoBattlePanel.h"
#include "game/compete/rooms/ManagerAutoInfoPanel.h"
#include "game/compete/rooms/ManagerRoomCard.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "game/compete/rooms/ManagerRoomListPanel.h"
#include "game/compete/rooms/MatchAddPanel.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/compete/rooms/RoomTeamInfoCard.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/shell/ScreenOpener.h"

namespace game {

// Called without an argument it fills the shared library, the default given in the header. Only
// the node loaders follow the argument: registerTabWindow is not handed the library, so a call for
// a second library registers the same three tab windows again.
void registerCompeteLoaders(engine::NodeLoaderLibrary& library) {
    // The string is the key and the compiler does not check it against the loader beside it. A
    // mistyped name, or a copied line with one half changed, still builds and shows up only when
    // the name is looked up.
    library.registerNodeLoader("PickcardView", PickcardViewLoader::loader());
    library.registerNodeLoader("ArenaPanel", ArenaPanelLoader::loader());
    library.registerNodeLoader("ArenaRankPanel", ArenaRankPanelLoader::loader());
    library.registerNodeLoader("WorldChallengePanel", WorldChallengePanelLoader::loader());
    library.registerNodeLoader("EliteInstancePanel", EliteInstancePanelLoader::loader());
    library.registerNodeLoader("EliteInstanceTrainingPanel",
                               EliteInstanceTrainingPanelLoader::loader());
    library.registerNodeLoader("KingChallengeMainPanel", KingChallengeMainPanelLoader::loader());
    library.registerNodeLoader("KingChallengeMInfoPanel", KingChallengeMInfoPanelLoader::loader());
    library.registerNodeLoader("KCTrainPanel", KCTrainPanelLoader::loader());
    // The suffix is part of the key: KCTrainPanel and KCTrainPanel_2 are separate classes with
    // separate loaders, and neither entry stands in for the other.
    library.registerNodeLoader("KCTrainPanel_2", KCTrainPanel_2Loader::loader());
    library.registerNodeLoader("KCTrainQuickPanel", KCTrainQuickPanelLoader::loader());
    library.registerNodeLoader("KCRewardPanel", KCRewardPanelLoader::loader());
    library.registerNodeLoader("KCResetPanel", KCResetPanelLoader::loader());
    library.registerNodeLoader("CaddyPanel", CaddyPanelLoader::loader());
    library.registerNodeLoader("MasterPanel", MasterPanelLoader::loader());
    library.registerNodeLoader("CompetitorPanel", CompetitorPanelLoader::loader());
    library.registerNodeLoader("CaddyArrestPanel", CaddyArrestPanelLoader::loader());
    library.registerNodeLoader("CaddyListControl", CaddyListControlLoader::loader());
    // The key here is a layout name, "caddy_main", not a class name. The lambda only runs create()
    // when the factory is called, so no panel exists yet. Naming the base type in the Ref gives
    // the three factories one return type although each makes a different panel class.
    // openCaddyWindow() calls the same create() directly.
    registerTabWindow(kCaddyLayout,
                      [] { return engine::Ref<ui::TabPanel>(CaddyTabPanel::create()); });
    library.registerNodeLoader("EliteMatchPanel", EliteMatchPanelLoader::loader());
    library.registerNodeLoader("EliteCardPanel", EliteCardPanelLoader::loader());
    library.registerNodeLoader("EliteCardList", EliteCardListLoader::loader());
    // The league's node classes stand in two runs, this one and the one from SchedulePanel on,
    // with its tab window between them. Look in both before adding a name, so that none is
    // registered twice.
    library.registerNodeLoader("LeagueListPanel", LeagueListPanelLoader::loader());
    library.registerNodeLoader("LeagueMainPanel", LeagueMainPanelLoader::loader());
    library.registerNodeLoader("LeagueMemberPanel", LeagueMemberPanelLoader::loader());
    library.registerNodeLoader("LeagueApplicationPanel", LeagueApplicationPanelLoader::loader());
    library.registerNodeLoader("LeagueShopPanel", LeagueShopPanelLoader::loader());
    library.registerNodeLoader("LeagueConstructionPanel", LeagueConstructionPanelLoader::loader());
    // The key repeats the spelling of the class. Changing it here alone would leave a layout that
    // uses this spelling without its loader.
    library.registerNodeLoader("LeagueRescurePanel", LeagueRescurePanelLoader::loader());
    library.registerNodeLoader("MailPanel", MailPanelLoader::loader());
    // LeaguePanel supplies both the key and the window, so the layout name is kept with the class
    // that uses it. It has no node loader in this list, as it is made in code by create() rather
    // than by a class name in a layout.
    registerTabWindow(LeaguePanel::kMainLayout,
                      [] { return engine::Ref<ui::TabPanel>(LeaguePanel::create()); });
    library.registerNodeLoader("SchedulePanel", SchedulePanelLoader::loader());
    library.registerNodeLoader("LeagueMatchApplyPanel", LeagueMatchApplyPanelLoader::loader());
    library.registerNodeLoader("LeagueMatchPanel", LeagueMatchPanelLoader::loader());
    library.registerNodeLoader("LeagueRankCell", LeagueRankCellLoader::loader());
    library.registerNodeLoader("RoomListPage", RoomListPageLoader::loader());
    library.registerNodeLoader("ManagerRoomCard", ManagerRoomCardLoader::loader());
    library.registerNodeLoader("ConfirmChangeRoom", ConfirmChangeRoomLoader::loader());
    library.registerNodeLoader("MatchAddPanel", MatchAddPanelLoader::loader());
    library.registerNodeLoader("ManagerAutoInfoPanel", ManagerAutoInfoPanelLoader::loader());
    library.registerNodeLoader("ManagerAutoBattlePanel", ManagerAutoBattlePanelLoader::loader());
    library.registerNodeLoader("ManagerRoomInfoPanel", ManagerRoomInfoPanelLoader::loader());
    library.registerNodeLoader("RoomTeamInfoCard", RoomTeamInfoCardLoader::loader());
    // The key belongs to RoomListPage but the factory makes a ManagerRoomListPanel, so asking for
    // the page's layout gives the tab window. RoomListPage keeps its own node loader above under
    // its class name; the two entries use different keys and serve different lookups, so one does
    // not replace the other.
    registerTabWindow(RoomListPage::kLayout,
                      [] { return engine::Ref<ui::TabPanel>(ManagerRoomListPanel::create()); });
    // The code of the mascot classes is under escort, not under a folder of their own name. They
    // have node loaders only, with no tab window registered here.
    library.registerNodeLoader("MascotOptionPanel", MascotOptionPanelLoader::loader());
    library.registerNodeLoader("MascotMainPanel", MascotMainPanelLoader::loader());
    library.registerNodeLoader("MascotRobPanel", MascotRobPanelLoader::loader());
    library.registerNodeLoader("MascotChoosePanel", MascotChoosePanelLoader::loader());
    library.registerNodeLoader("MascotUpgradePanel", MascotUpgradePanelLoader::loader());
}

}  // namespace game
