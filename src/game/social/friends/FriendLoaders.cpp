/*
 * Ties the friend screens' class names, as layouts write them, to the loaders that build them, so
 * it must run before such a layout is read. The tab window goes by another path, registered by
 * layout name.
 */
#include "game/social/friends/FriendLoaders.h"

#include "game/shell/ScreenOpener.h"
#include "game/social/friends/FriendMenuPanel.h"
#include "game/social/friends/FriendPanel.h"
#include "game/social/friends/FriendTeamPanel.h"
#include "game/social/friends/FriendsTabPanel.h"
#include "game/social/friends/QuickFriendMenu.h"

namespace game {

void registerFriendLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("FriendPanel", FriendPanelLoader::loader());
    library.registerNodeLoader("FriendMenuPanel", FriendMenuPanelLoader::loader());
    library.registerNodeLoader("QuickFriendMenu", QuickFriendMenuLoader::loader());
    library.registerNodeLoader("FriendTeamPanel", FriendTeamPanelLoader::loader());
    // Registers a function, not a window: each call of it makes a new FriendsTabPanel.
    registerTabWindow(FriendsTabPanel::kLayout,
                      [] { return engine::Ref<ui::TabPanel>(FriendsTabPanel::create()); });
}

}  // namespace game
