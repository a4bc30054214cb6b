// Turns a node's local rectangles into backend quads through its transform to the surface.
#pragma once

#include "engine/scene/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

class Texture;

// `source` is in the texture's points (top-left origin); `local` in the node's points.
void drawTexture(DrawContext& context, const Affine& toSurface, const Texture& texture,
                 const Rect& source, const Rect& local, Color4B tint, Blend blend = Blend::Normal);
// As drawTexture, with `pixels` already in surface pixels; the flips still follow the node's
// transform.
void drawTextureInPixels(DrawContext& context, const Affine& toSurface, const Texture& texture,
                         const Rect& source, const Rect& pixels, Color4B tint,
                         Blend blend = Blend::Normal);
void drawColor(DrawContext& context, const Affine& toSurface, const Rect& local, Color4B color);
inline Color4B tintOf(Color3B color, uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

}  // namespace engine
