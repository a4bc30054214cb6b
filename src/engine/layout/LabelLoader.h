// Loads text labels: "text", "font", "font-size" (a scaled float), "dimensions" (the box
// the text wraps in), "align" (left, center or right), "color" and "opacity".
#pragma once

#include "engine/layout/TableLoader.h"
#include "engine/scene/Label.h"

namespace engine {

extern const LoaderTable<Label> kLabelProperties;
using LabelLoader = TableLoader<Label, NodeLoader, kLabelProperties>;

}  // namespace engine
