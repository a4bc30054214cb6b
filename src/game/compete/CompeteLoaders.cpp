#include "game/compete/CompeteLoaders.h"

#include "game/compete/arena/ArenaPanel.h"
#include "game/compete/arena/ArenaRankPanel.h"
#include "game/compete/league/SchedulePanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/compete/rooms/ConfirmChangeRoom.h"
#include "game/compete/rooms/ManagerAutoBattlePanel.h"
#include "game/compete/rooms/ManagerAutoInfoPanel.h"
#include "game/compete/rooms/ManagerRoomCard.h"
#include "game/compete/rooms/ManagerRoomListPanel.h"
#include "game/compete/rooms/MatchAddPanel.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/compete/world/WorldChallengePanel.h"
#include "game/shell/ScreenOpener.h"

namespace game {

void registerCompeteLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("PickcardView", PickcardViewLoader::loader());
    library.registerNodeLoader("ArenaPanel", ArenaPanelLoader::loader());
    library.registerNodeLoader("ArenaRankPanel", ArenaRankPanelLoader::loader());
    library.registerNodeLoader("WorldChallengePanel", WorldChallengePanelLoader::loader());
    library.registerNodeLoader("SchedulePanel", SchedulePanelLoader::loader());
    library.registerNodeLoader("RoomListPage", RoomListPageLoader::loader());
    library.registerNodeLoader("ManagerRoomCard", ManagerRoomCardLoader::loader());
    library.registerNodeLoader("ConfirmChangeRoom", ConfirmChangeRoomLoader::loader());
    library.registerNodeLoader("MatchAddPanel", MatchAddPanelLoader::loader());
    library.registerNodeLoader("ManagerAutoInfoPanel", ManagerAutoInfoPanelLoader::loader());
    library.registerNodeLoader("ManagerAutoBattlePanel", ManagerAutoBattlePanelLoader::loader());
    registerTabWindow(RoomListPage::kLayout,
                      [] { return engine::Ref<ui::TabPanel>(ManagerRoomListPanel::create()); });
}

}  // namespace game
