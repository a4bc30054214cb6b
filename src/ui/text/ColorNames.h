// The colour names that layouts may give a toast ("alert soon color"). Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

// The toast colour that means "no colour": the text keeps the label's own colours.
inline constexpr int32_t kNoToastColor = 0xF0D800;

// "red", "yellow", "green", "blue", "black" or "white", written exactly; any other name gives
// kNoToastColor. Layouts rely on "yellow" being 0x00FFFF (cyan), and on "black" being 0, which
// rich text takes as no colour.
int32_t colorFromName(std::string_view name);

}  // namespace ui
