/*
 * Supplies the attribute list and setters from which TableLoader builds the sprite loader.
 */
#include "engine/layout/SpriteLoader.h"

#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {
using K = PropertyKind;
// "color" and "opacity" are listed here but have no setter in the table below, so TableLoader
// hands them on to NodeLoader's handlers.
constexpr BuiltInAttribute kSpriteAttributes[] = {
    {"image", prop::image, K::spriteFrame}, {"color", prop::colour, K::colour},
    {"opacity", prop::opacity, K::integer}, {"flip-x", "flip-x", K::check},
    {"flip-y", "flip-y", K::check},
};
}  // namespace

const LoaderTable<Sprite> kSpriteProperties{
    .attributes = kSpriteAttributes,
    .checks = {{"flip-x", [](Sprite& sprite, bool on) { sprite.setFlipX(on); }},
               {"flip-y", [](Sprite& sprite, bool on) { sprite.setFlipY(on); }}},
    .frames = {{prop::image,
                [](Sprite& sprite, Texture* frame) { sprite.setDisplayTexture(frame); }}},
};

}  // namespace engine
