// Registers the welfare window's pages and the seven-day targets, and the welfare window
// itself with the shell's opener, under the layout of its first tab.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"

namespace game {

void registerWelfareLoaders(engine::NodeLoaderLibrary& library);

}  // namespace game
