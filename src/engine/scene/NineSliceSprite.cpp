#include "engine/scene/NineSliceSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Drawing.h"

namespace engine {

namespace {
// The four edges of one axis's three spans: [0, a], [a, b], [b, end].
struct Edges {
    float at[4];
};

// Insets that do not fit the target size shrink in proportion, so corners never overlap.
Edges edgesOf(float total, float low, float high) {
    if (low + high > total && low + high > 0) {
        const float k = total / (low + high);
        low *= k, high *= k;
    }
    return {{0, low, total - high, total}};
}

// Neighbouring slices must meet on one pixel edge: rounded one by one, fractional edges
// (the thirds of a picture 56 pixels wide) would leave a seam or an overlap between them.
Edges rounded(Edges edges, float scale = 1, float offset = 0) {
    for (float& edge : edges.at) edge = std::round(edge * scale + offset);
    return edges;
}

// The box between two corners given in any order.
Rect between(Vec2 p, Vec2 q) {
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)};
}

Texture* picture(std::string_view file) {
    return Director::instance().textureCache().addImage(file);
}
}  // namespace

Ref<NineSliceSprite> NineSliceSprite::create() {
    auto sprite = Ref<NineSliceSprite>::adopt(new NineSliceSprite());
    if (!sprite->init()) return nullptr;
    sprite->setAnchorPoint({0.5f, 0.5f});
    return sprite;
}

Ref<NineSliceSprite> NineSliceSprite::create(std::string_view file) {
    return create(file, {});
}

Ref<NineSliceSprite> NineSliceSprite::create(std::string_view file, Insets insets) {
    Texture* texture = picture(file);
    return texture ? createWithTexture(texture, insets) : nullptr;
}

Ref<NineSliceSprite> NineSliceSprite::createWithTexture(Texture* texture, Insets insets) {
    if (!texture) return nullptr;
    auto sprite = create();
    if (!sprite) return nullptr;
    sprite->setInsets(insets);
    sprite->setTexture(texture);
    return sprite;
}

bool NineSliceSprite::initWithTexture(Texture* texture, Insets insets) {
    if (!texture || !init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setInsets(insets);
    setTexture(texture);
    return true;
}

void NineSliceSprite::setTexture(Texture* texture) {
    const bool hadNone = !texture_;
    texture_ = texture;
    if (hadNone && texture) setContentSize(texture->size());
    markChanged();
}

void NineSliceSprite::setInsets(Insets insets) {
    insets_ = insets;
    markChanged();
}

// Whole picture pixels, so that the middle of even the smallest picture keeps a pixel.
Insets NineSliceSprite::insets() const {
    if (!insets_.none() || !texture_) return insets_;
    const float w = std::floor(texture_->width() / 3), h = std::floor(texture_->height() / 3);
    return {w, w, h, h};
}

// The insets on whole pixels of the picture.
Insets NineSliceSprite::pixelInsets() const {
    const Insets given = insets();
    const float k = texture_->pixelsPerPoint();
    auto whole = [k](float points) { return std::round(points * k) / k; };
    return {whole(given.left), whole(given.right), whole(given.top), whole(given.bottom)};
}

// Texture rows run top-down, node rows bottom-up: row 0 of the picture is the node's top.
// Nodes are never rotated, so the slices' edges map to surface pixels axis by axis.
void NineSliceSprite::draw(DrawContext& context, const Affine& toSurface) {
    if (!texture_) return;
    const Insets in = pixelInsets();
    const Size size = contentSize(), pictureSize = texture_->size();
    const float k = texture_->pixelsPerPoint();
    const Edges srcX = rounded(edgesOf(pictureSize.width, in.left, in.right), k);
    const Edges srcY = rounded(edgesOf(pictureSize.height, in.top, in.bottom), k);
    const Edges dstX = rounded(edgesOf(size.width, in.left, in.right), toSurface.a, toSurface.tx);
    const Edges dstY = rounded(edgesOf(size.height, in.bottom, in.top), toSurface.d, toSurface.ty);
    const Color4B tint = tintOf(color(), opacity());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{srcX.at[column] / k, srcY.at[row] / k,
                              (srcX.at[column + 1] - srcX.at[column]) / k,
                              (srcY.at[row + 1] - srcY.at[row]) / k};
            const Rect pixels = between({dstX.at[column], dstY.at[2 - row]},
                                        {dstX.at[column + 1], dstY.at[3 - row]});
            drawTextureInPixels(context, toSurface, *texture_, source, pixels, tint);
        }
    }
}

}  // namespace engine
