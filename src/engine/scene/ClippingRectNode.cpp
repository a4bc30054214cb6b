/*
 * Draws a node and its children under one clip, handed to the backend in surface pixels. Unless a
 * region was set, the clip follows the node's current content size at every visit.
 */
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

Rect ClippingRectNode::clippingRegion() const {
    return region_.value_or(Rect{0, 0, contentSize().width, contentSize().height});
}

void ClippingRectNode::visit(DrawContext& context, const Affine& parentToSurface) {
    if (!isVisible()) return;
    const Affine toSurface = parentToSurface * nodeToParentTransform();
    // The early return for a hidden node comes before this push, so every push meets its pop.
    context.backend.pushClip(toSurface.applyToRect(clippingRegion()));
    visitChildren(context, toSurface, false);
    draw(context, toSurface);
    visitChildren(context, toSurface, true);
    context.backend.popClip();
}

}  // namespace engine
