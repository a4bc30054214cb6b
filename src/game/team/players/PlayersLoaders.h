// Registers the layout classes of the club's player screens, and the club window with the
// shell's opener under its roster page's name.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerPlayersLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
