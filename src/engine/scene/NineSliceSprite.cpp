#include "engine/scene/NineSliceSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Drawing.h"

namespace engine {

namespace {
// The three spans of one axis: [0, a], [a, b], [b, end].
struct Spans {
    float edges[4];
};

// Insets that do not fit the target size shrink in proportion, so corners never overlap.
Spans spansOf(float total, float low, float high) {
    if (low + high > total && low + high > 0) {
        const float k = total / (low + high);
        low *= k, high *= k;
    }
    return {{0, low, total - high, total}};
}

// Whole pixels: slices cut inside a pixel leave a seam between the pieces.
Insets thirdsOf(const Texture& texture) {
    const float w = std::floor(texture.width() / 3), h = std::floor(texture.height() / 3);
    return {w, w, h, h};
}
}  // namespace

Ref<NineSliceSprite> NineSliceSprite::create(std::string_view file) {
    Texture* texture = Director::instance().textureCache().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Ref<NineSliceSprite> NineSliceSprite::create(std::string_view file, Insets insets) {
    Texture* texture = Director::instance().textureCache().addImage(file);
    return texture ? createWithTexture(texture, insets) : nullptr;
}

Ref<NineSliceSprite> NineSliceSprite::createWithTexture(Texture* texture, Insets insets) {
    auto sprite = Ref<NineSliceSprite>::adopt(new NineSliceSprite());
    return sprite->initWithTexture(texture, insets) ? sprite : nullptr;
}

bool NineSliceSprite::initWithTexture(Texture* texture, Insets insets) {
    if (!texture || !init()) return false;
    texture_ = texture;
    setAnchorPoint({0.5f, 0.5f});
    setInsets(insets);
    setContentSize(texture->size());
    return true;
}

void NineSliceSprite::setInsets(Insets insets) {
    const bool none =
        insets.left == 0 && insets.right == 0 && insets.top == 0 && insets.bottom == 0;
    insets_ = none ? thirdsOf(*texture_) : insets;
    markChanged();
}

// Texture rows run top-down, node rows bottom-up: row 0 of the picture is the node's top.
void NineSliceSprite::draw(DrawContext& context, const Affine& toSurface) {
    const Size size = contentSize(), picture = texture_->size();
    const Spans srcX = spansOf(picture.width, insets_.left, insets_.right);
    const Spans srcY = spansOf(picture.height, insets_.top, insets_.bottom);
    const Spans dstX = spansOf(size.width, insets_.left, insets_.right);
    const Spans dstY = spansOf(size.height, insets_.bottom, insets_.top);
    const Color4B tint = tintOf(color(), opacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{srcX.edges[column], srcY.edges[row],
                              srcX.edges[column + 1] - srcX.edges[column],
                              srcY.edges[row + 1] - srcY.edges[row]};
            const Rect local{dstX.edges[column], dstY.edges[2 - row],
                             dstX.edges[column + 1] - dstX.edges[column],
                             dstY.edges[3 - row] - dstY.edges[2 - row]};
            drawTexture(context, toSurface, *texture_, source, local, tint);
        }
    }
}

}  // namespace engine
