// The loaders of the data-bound widgets, and their registration under the names layouts use.
#pragma once

#include "engine/layout/NodeLoaderLibrary.h"
#include "ui/loaders/CcbButtonLoader.h"
#include "ui/loaders/CcbControlLoader.h"
#include "ui/loaders/CcbLabelTTFLoader.h"
#include "ui/loaders/CcbSpriteLoader.h"
#include "ui/loaders/TextFieldLoader.h"

namespace ui {

// "TextField", "CcbButton", "CcbSprite", "ChatLabel", "CcbLabelTTF", "CcbLabel" (a second
// loader of the same class), "CcbLabelAtlas", "TimerLabel", "DoubleProgressBar",
// "IncreaseButton", "NumberPickerControl", "CustomCard", "ProgressBar", "SwitchButton", in
// the order the game registers them; each under a loader of its own.
void registerWidgetLoaders(
    engine::NodeLoaderLibrary& library = engine::NodeLoaderLibrary::shared());

}  // namespace ui
