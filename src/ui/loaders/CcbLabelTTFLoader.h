// The loaders of the data-bound labels. CcbLabelTTFLoader ("CcbLabelTTF" and "CcbLabel"):
// "color scheme", "remove html tags", "format" and "replaces", then the configuration, then
// the engine's label loader. TimerLabelLoader adds the countdown's names.
// CcbLabelAtlasLoader: "texture", and its anchor point goes to the digits, as the widget's
// own setter does; its strings then go to the configuration and the engine, its checks and
// integers straight to the engine.
#pragma once

#include "engine/layout/LabelLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/widgets/CcbLabelAtlas.h"
#include "ui/widgets/CcbLabelTTF.h"
#include "ui/widgets/TimerLabel.h"

namespace ui {

extern const engine::LoaderTable<CcbLabelTTF> kCcbLabelProperties;
extern const engine::LoaderTable<TimerLabel> kTimerLabelProperties;
extern const engine::LoaderTable<CcbLabelAtlas> kCcbLabelAtlasProperties;

using CcbLabelTTFLoader =
    engine::TableLoader<CcbLabelTTF, ConfigurableLoader<engine::LabelLoader>, kCcbLabelProperties>;
using TimerLabelLoader = engine::TableLoader<TimerLabel, CcbLabelTTFLoader, kTimerLabelProperties>;
using CcbLabelAtlasLoader =
    engine::TableLoader<CcbLabelAtlas, ConfigurableLoader<engine::NodeLoader, configStrings>,
                        kCcbLabelAtlasProperties>;

}  // namespace ui
