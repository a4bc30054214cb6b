/*
 * Ties the class names used in the match layouts to the loaders that build the matching nodes, so
 * that reading a layout can create these views.
 */
#include "game/match/views/MatchLoaders.h"

#include "game/match/views/HighlightView.h"
#include "game/match/views/ManagerMatchPanel.h"
#include "game/match/views/MatchRoundView.h"
#include "game/match/views/MatchScene.h"
#include "game/match/views/PlayerCardView.h"
#include "game/match/views/PlayerInfoView.h"
#include "game/match/views/ScoreBarView.h"

namespace game {

// The names are plain strings which the compiler cannot check against the classes: a renamed view
// keeps its old name here for as long as a layout still uses it.
void registerMatchLoaders(engine::NodeLoaderLibrary& library) {
    using namespace game::match;
    library.registerNodeLoader("MatchScene", MatchSceneLoader::loader());
    library.registerNodeLoader("ScoreBarView", ScoreBarViewLoader::loader());
    library.registerNodeLoader("MatchRoundView", MatchRoundViewLoader::loader());
    library.registerNodeLoader("PlayerCardView", PlayerCardViewLoader::loader());
    library.registerNodeLoader("PlayerInfoView", PlayerInfoViewLoader::loader());
    library.registerNodeLoader("HighlightView", HighlightViewLoader::loader());
    library.registerNodeLoader("ManagerMatchPanel", ManagerMatchPanelLoader::loader());
}

}  // namespace game
