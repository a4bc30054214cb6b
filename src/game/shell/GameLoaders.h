// The layout classes the game knows: the framework's pages and widgets and the shell's own
// screens, registered in the shared loader library under the names layouts use. A layout
// naming a class that is not registered fails to load with a clear line.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerGameLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
