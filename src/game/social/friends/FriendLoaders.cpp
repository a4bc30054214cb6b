#include "game/social/friends/FriendLoaders.h"

#include "game/shell/ScreenOpener.h"
#include "game/social/friends/FriendMenuPanel.h"
#include "game/social/friends/FriendPanel.h"
#include "game/social/friends/FriendTeamPanel.h"
#include "game/social/friends/FriendsTabPanel.h"
#include "game/social/friends/QuickFriendMenu.h"
#include "ui/loaders/PanelPageLoader.h"

namespace game {

namespace {

using FriendPanelLoader = ui::PageLoaderFor<FriendPanel>;
using FriendMenuPanelLoader = ui::PageLoaderFor<FriendMenuPanel>;
using QuickFriendMenuLoader = ui::PageLoaderFor<QuickFriendMenu>;
using FriendTeamPanelLoader = ui::PageLoaderFor<FriendTeamPanel>;

}  // namespace

void registerFriendLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("FriendPanel", FriendPanelLoader::loader());
    library.registerNodeLoader("FriendMenuPanel", FriendMenuPanelLoader::loader());
    library.registerNodeLoader("QuickFriendMenu", QuickFriendMenuLoader::loader());
    library.registerNodeLoader("FriendTeamPanel", FriendTeamPanelLoader::loader());
    registerTabWindow(FriendsTabPanel::kLayout,
                      [] { return engine::Ref<ui::TabPanel>(FriendsTabPanel::create()); });
}

}  // namespace game
