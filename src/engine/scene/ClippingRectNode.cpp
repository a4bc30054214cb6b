#include "engine/scene/ClippingRectNode.h"

#include "engine/scene/RenderBackend.h"

namespace engine {

Ref<ClippingRectNode> ClippingRectNode::create() {
    auto node = Ref<ClippingRectNode>::adopt(new ClippingRectNode());
    return node->init() ? node : nullptr;
}

void ClippingRectNode::setClippingRegion(Rect region) {
    region_ = region;
    markChanged();
}

void ClippingRectNode::visit(DrawContext& context, const Affine& parentToSurface) {
    if (!isVisible()) return;
    const Affine toSurface = parentToSurface * nodeToParentTransform();
    const Rect region = region_.value_or(Rect{0, 0, contentSize().width, contentSize().height});
    context.backend.pushClip(toSurface.applyToRect(region));
    visitChildren(context, toSurface, false);
    draw(context, toSurface);
    visitChildren(context, toSurface, true);
    context.backend.popClip();
}

}  // namespace engine
