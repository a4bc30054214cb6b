// The layout classes of the competitive modes: the mode picker, the arena and the world
// challenge.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerCompeteLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
