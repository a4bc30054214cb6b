/*
 * Gathers the loader registrations of the whole game into one call. The login screens are
 * registered here by name, and every other area adds its own classes through a function from its
 * own loader header. All of them receive the same library, so a caller that passes its own has
 * that one filled.
 */
#include "game/shell/GameLoaders.h"

#include "game/compete/CompeteLoaders.h"
#include "game/economy/EconomyLoaders.h"
#include "game/hub/HubLoaders.h"
#include "game/login/CareerSelectPanel.h"
#include "game/login/LoginPanel.h"
#include "game/login/PreLoginPanel.h"
#include "game/login/ServerChooser.h"
#include "game/login/ServerChooserPage.h"
#include "game/match/result/ResultLoaders.h"
#include "game/match/views/MatchLoaders.h"
#include "game/social/chat/ChatLoaders.h"
#include "game/social/friends/FriendLoaders.h"
#include "game/social/mail/MailLoaders.h"
#include "game/social/profile/ManagerInfoLoaders.h"
#include "game/team/bag/BagLoaders.h"
#include "game/team/coach/CoachLoaders.h"
#include "game/team/equipment/EquipmentLoaders.h"
#include "game/team/lineup/LineupLoaders.h"
#include "game/team/players/PlayersLoaders.h"
#include "game/team/profile/ProfileLoaders.h"
#include "ui/loaders/FrameworkLoaders.h"
#include "ui/loaders/WidgetLoaders.h"

namespace game {

namespace {

// The string is what a layout must spell to get the class, so changing it here means changing the
// layouts too.
void registerShellLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("LoginPanel", LoginPanelLoader::loader());
    library.registerNodeLoader("CareerSelectPanel", CareerSelectPanelLoader::loader());
    library.registerNodeLoader("ServerChooser", ServerChooserLoader::loader());
    library.registerNodeLoader("ServerChooserPage", ServerChooserPageLoader::loader());
    library.registerNodeLoader("PreLoginPanel", PreLoginPanelLoader::loader());
}

}  // namespace

// MainScene::init calls this before it creates the pre-login panel, since a layout can only be
// built from classes already registered. A new area of the game needs its register function added
// to this list, or its layouts will not load.
void registerGameLoaders(engine::NodeLoaderLibrary& library) {
    ui::registerFrameworkLoaders(library);
    ui::registerWidgetLoaders(library);
    registerShellLoaders(library);
    registerHubLoaders(library);
    registerMatchLoaders(library);
    registerLineupLoaders(library);
    registerPlayersLoaders(library);
    registerProfileLoaders(library);
    registerEquipmentLoaders(library);
    registerCoachLoaders(library);
    registerResultLoaders(library);
    registerChatLoaders(library);
    registerMailLoaders(library);
    registerManagerInfoLoaders(library);
    registerFriendLoaders(library);
    registerCompeteLoaders(library);
    registerEconomyLoaders(library);
    registerBagLoaders(library);
}

}  // namespace game
