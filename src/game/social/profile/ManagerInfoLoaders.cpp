#include "game/social/profile/ManagerInfoLoaders.h"

#include "game/social/profile/ManagerInfoPanel.h"
#include "game/social/profile/RankingListPage.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

// Another manager's card, as the chat shows a role reply that reached it: the page base,
// with nothing of its own.
using ManagerCardPanelLoader = ui::PageLoaderFor<ui::PanelPage>;

}  // namespace

void registerManagerInfoLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("ManagerInfoPanel", ManagerInfoPanelLoader::loader());
    library.registerNodeLoader("ManagerCardPanel", ManagerCardPanelLoader::loader());
    library.registerNodeLoader("RankingListPage", RankingListPageLoader::loader());
}

}  // namespace game
