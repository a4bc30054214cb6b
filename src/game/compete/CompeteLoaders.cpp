#include "game/compete/CompeteLoaders.h"

#include "game/compete/arena/ArenaPanel.h"
#include "game/compete/arena/ArenaRankPanel.h"
#include "game/compete/elite/EliteInstancePanel.h"
#include "game/compete/elite/EliteInstanceTrainingPanel.h"
#include "game/compete/king/KCResetPanel.h"
#include "game/compete/king/KCRewardPanel.h"
#include "game/compete/king/KCTrainPanel.h"
#include "game/compete/king/KCTrainPanel_2.h"
#include "game/compete/king/KCTrainQuickPanel.h"
#include "game/compete/king/KingChallengeMInfoPanel.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/picker/PickcardView.h"
#include "game/compete/world/WorldChallengePanel.h"

namespace game {

void registerCompeteLoaders(engine::NodeLoaderLibrary& library) {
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
    library.registerNodeLoader("KCTrainPanel_2", KCTrainPanel_2Loader::loader());
    library.registerNodeLoader("KCTrainQuickPanel", KCTrainQuickPanelLoader::loader());
    library.registerNodeLoader("KCRewardPanel", KCRewardPanelLoader::loader());
    library.registerNodeLoader("KCResetPanel", KCResetPanelLoader::loader());
}

}  // namespace game
