// The loaders of the text widgets. TextFieldLoader: "bg" (builds the edit box on that
// picture), "font size" and "length"; its checks skip the configuration. ChatLabelLoader:
// "font size", "format", "enter string" and "replaces", each then also offered to the
// configuration and the engine.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/text/ChatLabel.h"
#include "ui/widgets/TextField.h"

namespace ui {

extern const engine::LoaderTable<TextField> kTextFieldProperties;
extern const engine::LoaderTable<ChatLabel> kChatLabelProperties;

using TextFieldLoader =
    engine::TableLoader<TextField,
                        ConfigurableLoader<engine::NodeLoader, configStrings | configIntegers>,
                        kTextFieldProperties>;
using ChatLabelLoader =
    engine::TableLoader<ChatLabel, ConfigurableLoader<engine::NodeLoader>, kChatLabelProperties>;

}  // namespace ui
