/*
 * Draws a node and its children only where a stencil has enough alpha, or only where it has not
 * when inverted. Each visit renders the stencil and the content into separate targets, reads both
 * back, combines them pixel by pixel on the CPU and draws the result as one quad. A stencil
 * without a parent gets its enter and exit calls from this node, and enteredStencil_ records that
 * they are owed.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>

namespace engine {

Ref<ClippingNode> ClippingNode::create(Node* stencil) {
    auto node = Ref<ClippingNode>::adopt(new ClippingNode());
    if (!node->init()) return nullptr;
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    // Only a stencil that this node entered is exited here; one that runs elsewhere is left to its
    // owner.
    if (enteredStencil_ && stencil_) stencil_->onExit();
    enteredStencil_ = false;
    stencil_ = stencil;
    // On a running node the new stencil is entered at once; otherwise onEnter does it later.
    if (isRunning() && ownsStencilLife()) {
        stencil_->onEnter();
        enteredStencil_ = true;
    }
    markChanged();
}

void ClippingNode::setInverted(bool inverted) {
    inverted_ = inverted;
    markChanged();
}

bool ClippingNode::ownsStencilLife() const {
    // A stencil that has a parent or already runs gets its calls from elsewhere, and entering it
    // again would double them.
    return stencil_ && !stencil_->parent() && !stencil_->isRunning();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (!ownsStencilLife()) return;
    stencil_->onEnter();
    enteredStencil_ = true;
}

void ClippingNode::onExit() {
    if (enteredStencil_ && stencil_) stencil_->onExit();
    enteredStencil_ = false;
    Node::onExit();
}

void ClippingNode::visit(DrawContext& context, const Affine& parentToSurface) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(context, parentToSurface);
        return;
    }
    RenderBackend& backend = context.backend;
    const Affine toSurface = parentToSurface * nodeToParentTransform();
    // This comes before beginTarget because it measures the target being drawn into.
    prepareTargets(backend);

    backend.beginTarget(maskTarget_->id());
    backend.clear({0, 0, 0, 0});
    DrawContext shapes{backend, context.contentScale, true};
    stencil_->visit(shapes, toSurface);
    const PixelImage mask = backend.readPixels();
    backend.endTarget();

    backend.beginTarget(contentTarget_->id());
    backend.clear({0, 0, 0, 0});
    // The node's own drawing goes between the two passes over its children, all into the content
    // target.
    visitChildren(context, toSurface, false);
    draw(context, toSurface);
    visitChildren(context, toSurface, true);
    PixelImage content = backend.readPixels();
    backend.endTarget();

    compose(content, mask);
    backend.updateTexture(result_->id(), content);
    const Rect whole{0, 0, result_->width(), result_->height()};
    Quad quad;
    quad.texture = result_->id();
    quad.source = quad.dest = whole;
    backend.drawQuad(quad);
}

// Targets as large as the one being drawn into, made again when its size changes.
void ClippingNode::prepareTargets(RenderBackend& backend) {
    const Size size = backend.targetSize();
    if (result_ && result_->size() == size) return;
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    maskTarget_ = Texture::adopt(backend, backend.createTarget(width, height), size);
    contentTarget_ = Texture::adopt(backend, backend.createTarget(width, height), size);
    PixelImage blank{width, height,
                     std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    result_ = Texture::adopt(backend, backend.createTexture(blank), size);
}

// Keeps the content where the mask says so. Drawing onto a transparent target leaves
// colours multiplied by their alpha; they are divided back out before drawing again.
void ClippingNode::compose(PixelImage& content, const PixelImage& mask) const {
    // A threshold of 0.5 becomes 127, and the test below is strict: mask alpha 128 is inside, 127
    // is outside.
    const int threshold = static_cast<int>(threshold_ * 255);
    const std::size_t pixels = std::min(content.rgba.size(), mask.rgba.size()) / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        uint8_t* p = &content.rgba[i * 4];
        const bool inside = mask.rgba[i * 4 + 3] > threshold;
        // When not inverted this clears what is outside the mask, when inverted what is inside.
        // Alpha 0 is also caught here, which keeps the division below from dividing by zero.
        if (inside == inverted_ || p[3] == 0) {
            p[0] = p[1] = p[2] = p[3] = 0;
            continue;
        }
        if (p[3] == 255) continue;
        // Red 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap keeps a colour rounded above
        // its alpha from wrapping past 255.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255, p[c] * 255 / p[3]));
    }
}

}  // namespace engine
