/*
 * Builds sprites from textures and draws them. The chosen texture rectangle also sets the node's
 * content size, and draw maps the rectangle onto the box of that size, mirrored and tinted as
 * asked. Changes that alter only the look call markChanged themselves.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Director.h"
#include "engine/scene/Drawing.h"

namespace engine {

Ref<Sprite> Sprite::create(std::string_view file) {
    Texture* texture = Director::instance().textureCache().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Ref<Sprite> Sprite::createWithTexture(Texture* texture, Rect rect) {
    auto sprite = Ref<Sprite>::adopt(new Sprite());
    if (!sprite->init()) return nullptr;
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->texture_ = texture;
    if (texture)
        sprite->setTextureRect(rect.empty() ? Rect{0, 0, texture->width(), texture->height()}
                                            : rect);
    return sprite;
}

Ref<Sprite> Sprite::create() {
    return createWithTexture(nullptr);
}

void Sprite::setTexture(Texture* texture) {
    // Read before the assignment, since afterwards the old state is lost; only a sprite that had
    // no texture takes the new one's full rectangle.
    const bool hadNone = !texture_;
    texture_ = texture;
    if (hadNone && texture) setTextureRect({0, 0, texture->width(), texture->height()});
    markChanged();
}

void Sprite::setTextureRect(Rect rect) {
    rect_ = rect;
    setContentSize({rect.width, rect.height});
}

void Sprite::setDisplayTexture(Texture* texture) {
    texture_ = texture;
    if (texture) setTextureRect({0, 0, texture->width(), texture->height()});
    markChanged();
}

void Sprite::setFlipX(bool flip) {
    flipX_ = flip;
    markChanged();
}

void Sprite::setFlipY(bool flip) {
    flipY_ = flip;
    markChanged();
}

void Sprite::draw(DrawContext& context, const Affine& toSurface) {
    if (!texture_) return;
    const Size size = contentSize();
    Affine flipped = toSurface;
    // Mirrors inside the sprite's own box by mapping x to width - x: at a width of 100, x = 30
    // lands on 70. Without the shift the picture would land left of its box.
    if (flipX_) flipped = toSurface * Affine{-1, 0, 0, 1, size.width, 0};
    // Multiplies onto flipped rather than toSurface, so that both flips can apply together.
    if (flipY_) flipped = flipped * Affine{1, 0, 0, -1, 0, size.height};
    drawTexture(context, flipped, *texture_, rect_, {0, 0, size.width, size.height},
                tintOf(color(), opacity()), blend_);
}

}  // namespace engine
