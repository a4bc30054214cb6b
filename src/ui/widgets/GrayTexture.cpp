/*
 * Draws a sprite off-screen, reads the pixels back, changes their colours in memory and makes a
 * new texture of them. An empty pixel image stands for a failed drawing and becomes a null result.
 */
#include "ui/widgets/GrayTexture.h"

#include <algorithm>

#include "engine/scene/RenderTexture.h"

namespace ui {

namespace {

constexpr int kBrighten = 50;

void recolour(engine::PixelImage& image, bool brighten) {
    // Testing the last byte of each group of four keeps the loop off an empty or cut-off buffer.
    for (std::size_t at = 0; at + 3 < image.rgba.size(); at += 4) {
        uint8_t* pixel = &image.rgba[at];
        if (brighten) {
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::min(255, pixel[channel] + kBrighten));
            continue;
        }
        // The weights add up to 0.9, so white (255) becomes 229 and the sum always fits a byte.
        const auto grey = static_cast<uint8_t>(0.3 * pixel[2] + 0.4 * pixel[1] + 0.2 * pixel[0]);
        pixel[0] = pixel[1] = pixel[2] = grey;
    }
}

// Drawn as if it stood at the target's origin, unscaled: the copy is of the picture, not of
// where the sprite happens to be.
engine::PixelImage drawnAlone(engine::Sprite& sprite, int width, int height) {
    auto target = engine::RenderTexture::create(width, height);
    if (!target) return {};
    // These are saved because the drawing uses the sprite itself. At a scale of 2 it would overrun
    // the target, which has its unscaled size.
    const engine::Vec2 anchor = sprite.anchorPoint(), position = sprite.position();
    const float scaleX = sprite.scaleX(), scaleY = sprite.scaleY();
    sprite.setAnchorPoint({0, 0});
    sprite.setPosition(0, 0);
    sprite.setScale(1, 1);
    target->draw(&sprite);
    sprite.setAnchorPoint(anchor);
    sprite.setPosition(position);
    sprite.setScale(scaleX, scaleY);
    return target->readPixels();
}

}  // namespace

engine::Ref<engine::Texture> grayTextureWithSprite(engine::Sprite* sprite, bool brighten) {
    if (!sprite) return nullptr;
    const int width = static_cast<int>(sprite->contentSize().width);
    const int height = static_cast<int>(sprite->contentSize().height);
    engine::PixelImage image = drawnAlone(*sprite, width, height);
    if (image.rgba.empty()) return nullptr;
    recolour(image, brighten);
    return engine::Texture::fromPixels(image);
}

}  // namespace ui
