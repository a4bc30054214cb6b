// The layout names of the manager profile's classes.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerManagerInfoLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
