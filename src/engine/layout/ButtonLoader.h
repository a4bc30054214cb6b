// Loads buttons: per-state backgrounds ("background", "background-highlighted",
// "background-disabled"), titles ("title", "title-highlighted", "title-disabled", taken
// as "title|1" to "title|3") and title colours, "font", "font-size", "preferred-size"
// (taken as "preferedSize"), "zoom-on-touch", and the border widths of the backgrounds.
#pragma once

#include "engine/layout/ControlLoader.h"

namespace engine {

class ButtonLoader : public ControlLoader {
  public:
    static Ref<NodeLoader> loader();
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;
    AttributeTable attributes() const override;

    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                     Texture* frame, LayoutReader& reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, std::string_view name, float value,
                               LayoutReader& reader) override;
    void onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                std::string_view value, LayoutReader& reader) override;
    void onHandlePropTypeColour(Node* node, Node* parent, std::string_view name, Color3B value,
                                LayoutReader& reader) override;
    void onHandlePropTypeFontName(Node* node, Node* parent, std::string_view name,
                                  std::string_view value, LayoutReader& reader) override;
    void onHandlePropTypeScaledFloat(Node* node, Node* parent, std::string_view name, float value,
                                     LayoutReader& reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, std::string_view name, Size value,
                              LayoutReader& reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name, bool value,
                               LayoutReader& reader) override;

  protected:
    ButtonLoader() = default;
};

}  // namespace engine
