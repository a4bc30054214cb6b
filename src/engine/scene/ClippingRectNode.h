// Shows its children only inside its own box (or a region of it), as scroll views need.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class ClippingRectNode : public Node {
  public:
    static Ref<ClippingRectNode> create();
    // In the node's own points; without one the node's box clips.
    void setClippingRegion(Rect region);
    // What shows of its children, in its own points.
    Rect clippingRegion() const;
    void visit(DrawContext& context, const Affine& parentToSurface) override;

  protected:
    ClippingRectNode() = default;

  private:
    std::optional<Rect> region_;
};

}  // namespace engine
