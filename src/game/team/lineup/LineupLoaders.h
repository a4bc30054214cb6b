// Registers the layout classes of the line-up and tactics screens.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerLineupLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
