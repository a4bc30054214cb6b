// Loads pictures: "image" (a sprite frame), "color", "opacity", "flip-x" and "flip-y", on
// top of a plain node's properties.
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
  public:
    static Ref<NodeLoader> loader();
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;
    AttributeTable attributes() const override;

    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                     Texture* frame, LayoutReader& reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name, bool value,
                               LayoutReader& reader) override;

  protected:
    SpriteLoader() = default;
};

}  // namespace engine
