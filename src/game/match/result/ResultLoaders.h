// The layout classes of the result pages, registered once at start-up.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

// "MatchResultView" and "ResultDetailPanel".
void registerResultLoaders(engine::NodeLoaderLibrary& library);

}  // namespace game
