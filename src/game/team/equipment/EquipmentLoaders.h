// Registers the layout classes of the equipment screens.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerEquipmentLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
