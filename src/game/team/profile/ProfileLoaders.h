// Registers the layout classes of the manager's profile settings.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerProfileLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
