// Loads scroll views: "direction" (horizontal, vertical or both), "bounces", "clips" and
// "content-size" (the size of the content that scrolls; "size" is the view's). Child
// elements go into the content.
#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

class ScrollViewLoader : public LayerLoader {
  public:
    static Ref<NodeLoader> loader();
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;
    AttributeTable attributes() const override;

    void onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name, int value,
                                 LayoutReader& reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name, bool value,
                               LayoutReader& reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, std::string_view name, Size value,
                              LayoutReader& reader) override;

  protected:
    ScrollViewLoader() = default;
};

}  // namespace engine
