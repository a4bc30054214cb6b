/*
 * Splits a colour between the node's colour and its opacity on creation and joins the two again at
 * each draw, so a later change of colour, opacity or size shows in the fill.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Drawing.h"

namespace engine {

Ref<ColorLayer> ColorLayer::create(Color4B color) {
    return create(color, Director::kDesignSize.width, Director::kDesignSize.height);
}

Ref<ColorLayer> ColorLayer::create(Color4B color, float width, float height) {
    auto layer = Ref<ColorLayer>::adopt(new ColorLayer());
    if (!layer->init()) return nullptr;
    layer->setContentSize({width, height});
    // The colour carries no alpha, so the alpha goes in as opacity.
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

void ColorLayer::draw(DrawContext& context, const Affine& toSurface) {
    const Size size = contentSize();
    drawColor(context, toSurface, {0, 0, size.width, size.height}, tintOf(color(), opacity()));
}

}  // namespace engine
