#include "engine/layout/LabelLoader.h"

#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr float kDefaultFontSize = 20;
constexpr BuiltInAttribute kLabelAttributes[] = {
    {"font", prop::font, K::fontName},
    {"font-size", prop::fontSize, K::scaledFloat},
    {"dimensions", prop::dimensions, K::size},
    {"align", prop::align, K::integer, "left center right"},
    {"text", prop::text, K::string},
    {"color", prop::colour, K::colour},
    {"opacity", prop::opacity, K::integer},
};
}  // namespace

const LoaderTable<Label> kLabelProperties{
    .attributes = kLabelAttributes,
    .make = [] { return Ref<Node>(Label::create("", "", kDefaultFontSize)); },
    .sizes = {{prop::dimensions, [](Label& label, Size box) { label.setDimensions(box); }}},
    .scaledFloats = {{prop::fontSize, [](Label& label, float size) { label.setFontSize(size); }}},
    .integers = {{prop::align,
                  [](Label& label, int align) {
                      label.setHorizontalAlignment(static_cast<TextAlign>(align));
                  }}},
    .strings = {{prop::text, [](Label& label, std::string_view text) { label.setString(text); }}},
    .fontNames = {{prop::font,
                   [](Label& label, std::string_view font) { label.setFontName(font); }}},
};

}  // namespace engine
