/*
 * Describes a nine-slice sprite's attributes and the setters for its picture and border widths, as
 * tables for the generic loader.
 */
#include "engine/layout/NineSliceLoader.h"

#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {

using K = PropertyKind;
// The order here is the order of application, so the picture is set before the borders. Colour and
// opacity have no setter below; the plain node's table has them.
constexpr BuiltInAttribute kNineSliceAttributes[] = {
    {"image", prop::image, K::spriteFrame},           {"inset-left", prop::insetLeft, K::floating},
    {"inset-right", prop::insetRight, K::floating},   {"inset-top", prop::insetTop, K::floating},
    {"inset-bottom", prop::insetBottom, K::floating}, {"color", prop::colour, K::colour},
    {"opacity", prop::opacity, K::integer},
};

// A border width keeps the size the picture has.
template <float Insets::*side>
void setInset(NineSliceSprite& sprite, float width) {
    // Starts from the current insets, because each side arrives as a separate property and must
    // leave the other three alone.
    Insets insets = sprite.insets();
    insets.*side = width;
    const Size size = sprite.preferredSize();
    sprite.setInsets(insets);
    sprite.setPreferredSize(size);
}

}  // namespace

const LoaderTable<NineSliceSprite> kNineSliceProperties{
    .attributes = kNineSliceAttributes,
    .floats = {{prop::insetLeft, setInset<&Insets::left>},
               {prop::insetRight, setInset<&Insets::right>},
               {prop::insetTop, setInset<&Insets::top>},
               {prop::insetBottom, setInset<&Insets::bottom>}},
    .frames = {{prop::image,
                [](NineSliceSprite& sprite, Texture* frame) { sprite.setTexture(frame); }}},
};

}  // namespace engine
