// Shows its children only where a stencil node has drawn (alpha above a threshold), or,
// inverted, only where it has not: the tutorial's dimmed screen with a hole.
//
// The stencil is drawn in this node's space for its shape alone (opacity does not count).
// Drawing needs no stencil buffer and no custom blending: stencil and children are drawn
// into two off-screen targets and composed from their pixels, so it works the same on a
// software renderer. A stencil that is not in the tree on its own runs its actions here.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Texture.h"

namespace engine {

class ClippingNode : public Node {
  public:
    static Ref<ClippingNode> create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_; }
    // 0 to 1; a stencil pixel counts where its alpha exceeds it.
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }
    float alphaThreshold() const { return threshold_; }
    void setInverted(bool inverted);
    bool isInverted() const { return inverted_; }

    void onEnter() override;
    void onExit() override;
    void visit(DrawContext& context, const Affine& parentToSurface) override;

  protected:
    ClippingNode() = default;

  private:
    bool ownsStencilLife() const;
    void prepareTargets(RenderBackend& backend);
    void compose(PixelImage& content, const PixelImage& mask) const;

    Ref<Node> stencil_;
    float threshold_ = 1;
    bool inverted_ = false, enteredStencil_ = false;
    Ref<Texture> maskTarget_, contentTarget_, result_;
};

}  // namespace engine
