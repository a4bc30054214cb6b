// Loads layers: a plain node's properties on a node that fills the design size and is
// placed by its bottom left until its anchor is told to count.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
  public:
    static Ref<NodeLoader> loader();
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;

  protected:
    LayerLoader() = default;
};

}  // namespace engine
