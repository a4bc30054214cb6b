/*
 * Looks a colour name up in a small constant table by exact, case-sensitive comparison; a name
 * without an entry, the empty one included, falls through to kNoToastColor.
 */
#include "ui/text/ColorNames.h"

#include <array>

namespace ui {

namespace {
struct NamedColor {
    std::string_view name;
    int32_t color;
};
constexpr std::array kNamedColors{
    NamedColor{"red", 0xFF0000},  NamedColor{"yellow", 0x00FFFF}, NamedColor{"green", 0x00FF00},
    NamedColor{"blue", 0x0000FF}, NamedColor{"black", 0x000000},  NamedColor{"white", 0xFFFFFF},
};
}  // namespace

int32_t colorFromName(std::string_view name) {
    for (const auto& named : kNamedColors)
        if (named.name == name) return named.color;
    return kNoToastColor;
}

}  // namespace ui
