/*
 * Builds backend quads from local rectangles, and drops those that are empty or fully transparent.
 * The transform supplies both the pixel rectangle and the mirroring.
 */
#include "engine/scene/Drawing.h"

#include "engine/scene/Texture.h"

namespace engine {

void drawTexture(DrawContext& context, const Affine& toSurface, const Texture& texture,
                 const Rect& source, const Rect& local, Color4B tint, Blend blend) {
    if (local.empty()) return;
    drawTextureInPixels(context, toSurface, texture, source, toSurface.applyToRect(local), tint,
                        blend);
}

void drawTextureInPixels(DrawContext& context, const Affine& toSurface, const Texture& texture,
                         const Rect& source, const Rect& pixels, Color4B tint, Blend blend) {
    // Must come before the alpha test, or a stencil shape with opacity 0 would be dropped.
    if (context.shapesOnly) tint.a = 255;
    if (tint.a == 0 || pixels.empty() || source.empty()) return;
    Quad quad;
    quad.texture = texture.id();
    const float k = texture.pixelsPerPoint();
    // The source goes from points to texture pixels: at 2 pixels per point, 10, 0, 20, 30 becomes
    // 20, 0, 40, 60.
    quad.source = {source.x * k, source.y * k, source.width * k, source.height * k};
    quad.dest = pixels;
    // y grows downward on the surface, so an upright node has a negative d.
    quad.flipX = toSurface.a < 0;
    quad.flipY = toSurface.d > 0;
    quad.color = tint;
    quad.blend = blend;
    context.backend.drawQuad(quad);
}

void drawColor(DrawContext& context, const Affine& toSurface, const Rect& local, Color4B color) {
    if (context.shapesOnly) color.a = 255;
    if (color.a == 0 || local.empty()) return;
    Quad quad;
    // The quad's texture keeps its default, since only the colour fills it.
    quad.dest = toSurface.applyToRect(local);
    quad.color = color;
    context.backend.drawQuad(quad);
}

}  // namespace engine
