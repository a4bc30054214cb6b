// Loads configurable buttons: "segment name", "default select" and "auto layout"; every
// other name goes to the button's configuration, then to the engine's button loader. Its
// handlers also serve the switch, the stepping button and the chat's text field.
//
// SwitchButtonLoader: "checked title" sets the checked title; "title|1", the normal state's
// title, is kept as the normal title and then set on the button as usual.
// IncreaseButtonLoader: the integers "min", "max" and "step".
#pragma once

#include "engine/layout/ButtonLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/widgets/CcbButton.h"
#include "ui/widgets/IncreaseButton.h"
#include "ui/widgets/SwitchButton.h"

namespace ui {

extern const engine::LoaderTable<CcbButton> kCcbButtonProperties;
extern const engine::LoaderTable<SwitchButton> kSwitchButtonProperties;
extern const engine::LoaderTable<IncreaseButton> kIncreaseButtonProperties;

using CcbButtonLoader =
    engine::TableLoader<CcbButton, ConfigurableLoader<engine::ButtonLoader>, kCcbButtonProperties>;
using SwitchButtonLoader =
    engine::TableLoader<SwitchButton, CcbButtonLoader, kSwitchButtonProperties>;
using IncreaseButtonLoader =
    engine::TableLoader<IncreaseButton, CcbButtonLoader, kIncreaseButtonProperties>;

}  // namespace ui
