// The layout names of the chat's classes.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerChatLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
