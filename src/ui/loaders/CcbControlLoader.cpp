/*
 * Gives the number picker its layout names. Each entry turns one property into one setter call,
 * and what the table does not claim goes on to the handling shared by the controls.
 */
#include "ui/loaders/CcbControlLoader.h"

#include <string>

namespace ui {

using Picker = NumberPickerControl;

// Names are grouped by kind: an integer "min" of 5 calls setMinValue(5), while the string "min
// key" goes to setMinKey.
const engine::LoaderTable<NumberPickerControl> kNumberPickerProperties{
    .integers = {{"min", [](Picker& picker, int value) { picker.setMinValue(value); }},
                 {"max", [](Picker& picker, int value) { picker.setMaxValue(value); }},
                 {"price", [](Picker& picker, int value) { picker.setPrice(value); }}},
    .strings = {{"min key",
                 [](Picker& picker, std::string_view key) { picker.setMinKey(std::string(key)); }},
                {"max key",
                 [](Picker& picker, std::string_view key) { picker.setMaxKey(std::string(key)); }},
                {"price key", [](Picker& picker,
                                 std::string_view key) { picker.setPriceKey(std::string(key)); }},
                {"unit",
                 [](Picker& picker, std::string_view unit) { picker.setUnit(std::string(unit)); }}},
};

}  // namespace ui
