// Registers the layout classes of the bag's screens, and the bag window with the shell's
// opener under its first page's name.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerBagLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
