// Loads text labels: "text", "font", "font-size" (a scaled float), "dimensions" (the box
// the text wraps in), "align" (left, center or right), "color" and "opacity".
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class LabelLoader : public NodeLoader {
  public:
    static Ref<NodeLoader> loader();
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;
    AttributeTable attributes() const override;

    void onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                std::string_view value, LayoutReader& reader) override;
    void onHandlePropTypeFontName(Node* node, Node* parent, std::string_view name,
                                  std::string_view value, LayoutReader& reader) override;
    void onHandlePropTypeScaledFloat(Node* node, Node* parent, std::string_view name, float value,
                                     LayoutReader& reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, std::string_view name, Size value,
                              LayoutReader& reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name, int value,
                                 LayoutReader& reader) override;

  protected:
    LabelLoader() = default;
};

}  // namespace engine
