// The layout names of the friend screens' classes, and the friends window that other
// screens open by the layout of its first page.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerFriendLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
