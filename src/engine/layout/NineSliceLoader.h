// Loads nine-slice pictures: "image", the widths of the fixed borders ("inset-left",
// "inset-right", "inset-top", "inset-bottom"), "color" and "opacity"; "size" stretches.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class NineSliceLoader : public NodeLoader {
  public:
    static Ref<NodeLoader> loader();
    // An empty nine-slice; "image" gives it its picture.
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;
    AttributeTable attributes() const override;

    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                     Texture* frame, LayoutReader& reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, std::string_view name, float value,
                               LayoutReader& reader) override;

  protected:
    NineSliceLoader() = default;
};

}  // namespace engine
