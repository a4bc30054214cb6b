// The layout names of the mail's classes, and the mail window the hub opens by its layout.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerMailLoaders(engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
