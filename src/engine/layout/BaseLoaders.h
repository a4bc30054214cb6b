// The loaders of the engine's own node kinds, for registering and for deriving from.
#pragma once

#include "engine/layout/ButtonLoader.h"
#include "engine/layout/ControlLoader.h"
#include "engine/layout/LabelLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NineSliceLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"
