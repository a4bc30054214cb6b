// Loads scroll views: "direction" (horizontal, vertical or both), "bounces", "clips" and
// "content-size" (the size of the content that scrolls; "size" is the view's). Child
// elements go into the content.
#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/TableLoader.h"

namespace engine {

extern const LoaderTable<ScrollView> kScrollViewProperties;
using ScrollViewLoader = TableLoader<ScrollView, LayerLoader, kScrollViewProperties>;

}  // namespace engine
