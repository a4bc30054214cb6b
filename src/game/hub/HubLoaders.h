// Registers the hub's layout classes ("MainPanel", "LeftCdListPanel") in the layout reader's
// loader library. The main scene calls it with the rest of the game's classes.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerHubLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
