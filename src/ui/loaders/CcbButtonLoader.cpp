/*
 * Maps layout property names to setters of the configurable, switch and stepping buttons. The
 * switch and the stepping button stack their own table on the plain button's loader, so a name
 * they do not claim falls through to that table, then to the configuration and the engine.
 */
#include "ui/loaders/CcbButtonLoader.h"

#include <string>

#include "engine/layout/PropertyNames.h"

namespace ui {

// The header's extern declaration gives this const external linkage; without it the loader aliases
// in other sources could not refer to it.
const engine::LoaderTable<CcbButton> kCcbButtonProperties{
    .checks = {{"default select", [](CcbButton& button, bool on) { button.setDefaultSelect(on); }},
               {"auto layout", [](CcbButton& button, bool on) { button.setAutoLayout(on); }}},
    .strings = {{"segment name",
                 [](CcbButton& button, std::string_view name) {
                     button.setSegmentName(std::string(name));
                 }}},
};

const engine::LoaderTable<SwitchButton> kSwitchButtonProperties{
    .strings = {{"checked title",
                 [](SwitchButton& button, std::string_view title) {
                     button.setCheckedTitle(std::string(title));
                 }},
                {engine::prop::titleNormal,
                 [](SwitchButton& button, std::string_view title) {
                     // The entry also passes the name on; otherwise the engine's button loader
                     // would never receive the normal title.
                     button.setNormalTitle(std::string(title));
                 },
                 engine::Then::passOn}},
};

const engine::LoaderTable<IncreaseButton> kIncreaseButtonProperties{
    .integers = {{"min", [](IncreaseButton& button, int value) { button.setMinValue(value); }},
                 {"max", [](IncreaseButton& button, int value) { button.setMaxValue(value); }},
                 {"step", [](IncreaseButton& button, int value) { button.setStep(value); }}},
};

}  // namespace ui
