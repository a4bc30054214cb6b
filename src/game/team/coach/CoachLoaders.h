// Registers the layout classes of the team coaching page: the page, its member slot and
// its exercise chooser.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerCoachLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
