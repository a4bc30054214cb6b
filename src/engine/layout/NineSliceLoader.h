// Loads nine-slice pictures: "image", the widths of the fixed borders ("inset-left",
// "inset-right", "inset-top", "inset-bottom"), "color" and "opacity"; "size" stretches. The
// node starts as an empty nine-slice; "image" gives it its picture.
#pragma once

#include "engine/layout/TableLoader.h"
#include "engine/scene/NineSliceSprite.h"

namespace engine {

extern const LoaderTable<NineSliceSprite> kNineSliceProperties;
using NineSliceLoader = TableLoader<NineSliceSprite, NodeLoader, kNineSliceProperties>;

}  // namespace engine
