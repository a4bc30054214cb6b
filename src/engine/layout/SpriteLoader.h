// Loads pictures: "image" (a sprite frame), "color", "opacity", "flip-x" and "flip-y", on
// top of a plain node's properties.
#pragma once

#include "engine/layout/TableLoader.h"
#include "engine/scene/Sprite.h"

namespace engine {

extern const LoaderTable<Sprite> kSpriteProperties;
using SpriteLoader = TableLoader<Sprite, NodeLoader, kSpriteProperties>;

}  // namespace engine
