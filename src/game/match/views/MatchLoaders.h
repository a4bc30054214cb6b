// The layout classes of the match court, registered once at start-up.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

// "MatchScene", "ScoreBarView", "MatchRoundView", "PlayerCardView", "PlayerInfoView" and
// "HighlightView".
void registerMatchLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
