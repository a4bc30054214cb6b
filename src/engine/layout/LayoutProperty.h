// The kinds of layout property and how an attribute's text reads as each. A loader lists
// the attributes that are its node kind's own (built in); every other attribute is a
// custom property of the kind that its prefix names, text without one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"

namespace engine {

enum class PropertyKind {
    point,
    size,
    floating,
    scaledFloat,  // a length in design points, multiplied by the reader's resolution scale
    integer,
    check,
    spriteFrame,
    colour,
    string,
    fontName,
    binding,  // a control event bound to a handler by name
};

const char* kindName(PropertyKind kind);

// A built-in attribute: what it is called in the file, the property name its loader is
// given, and its kind. Integers may also be written as one of the words, which count from
// 0 ("left center right").
struct BuiltInAttribute {
    std::string_view attribute;
    std::string_view property;
    PropertyKind kind;
    std::string_view words = {};
};
using AttributeTable = std::span<const BuiltInAttribute>;

// A custom attribute's property: "float:cell-height" is the float "cell height".
struct CustomProperty {
    std::string name;
    PropertyKind kind;
};
// Nothing for an unknown prefix.
std::optional<CustomProperty> customProperty(std::string_view attribute);

namespace layoutvalue {
// Each gives nothing for a text that does not read as its kind.
std::optional<float> readFloat(std::string_view text);
std::optional<int> readInteger(std::string_view text, std::string_view words = {});
std::optional<bool> readCheck(std::string_view text);
std::optional<Vec2> readPoint(std::string_view text);
std::optional<Size> readSize(std::string_view text);
std::optional<Color3B> readColour(std::string_view text);  // "#RRGGBB"
}  // namespace layoutvalue

}  // namespace engine
