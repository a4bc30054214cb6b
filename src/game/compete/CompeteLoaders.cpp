#include "game/compete/CompeteLoaders.h"

#include "game/compete/arena/ArenaPanel.h"
#include "game/compete/arena/ArenaRankPanel.h"
#include "game/compete/elite/EliteCardList.h"
#include "game/compete/elite/EliteCardPanel.h"
#include "game/compete/elite/EliteMatchPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/compete/world/WorldChallengePanel.h"

namespace game {

void registerCompeteLoaders(engine::NodeLoaderLibrary& library) {
    library.registerNodeLoader("PickcardView", PickcardViewLoader::loader());
    library.registerNodeLoader("ArenaPanel", ArenaPanelLoader::loader());
    library.registerNodeLoader("ArenaRankPanel", ArenaRankPanelLoader::loader());
    library.registerNodeLoader("WorldChallengePanel", WorldChallengePanelLoader::loader());
    library.registerNodeLoader("EliteMatchPanel", EliteMatchPanelLoader::loader());
    library.registerNodeLoader("EliteCardPanel", EliteCardPanelLoader::loader());
    library.registerNodeLoader("EliteCardList", EliteCardListLoader::loader());
}

}  // namespace game
