// Grey (or brightened) copies of what a sprite shows, for pictures of things that cannot be
// used now.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace ui {

// The sprite drawn off-screen at its own size, then every pixel made grey (0.3 blue, 0.4
// green, 0.2 red, a shade darker than the picture) or, with `brighten`, raised by 50 in
// each colour; alpha stays. Null without a drawing backend or for an empty sprite.
engine::Ref<engine::Texture> grayTextureWithSprite(engine::Sprite* sprite, bool brighten);

}  // namespace ui
