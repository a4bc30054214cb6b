// Registers the layout classes of the economy screens: the sign-in window's calendar and
// liveness pages, the mission screen and the hub's task list, the market, and the welfare
// window's.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerEconomyLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace game
