// The base of the loaders of controls: "enabled" and "selected", and the control events a
// layout binds ("on-down", "on-tap", "on-up-outside", "on-change", "on-cancel"). It makes
// no node of its own: a control is always of a derived kind.
#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

class ControlLoader : public LayerLoader {
  public:
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;
    AttributeTable attributes() const override;

    void onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name, bool value,
                               LayoutReader& reader) override;
    // Binds the handler, when the root gave one, and keeps the name for the driver.
    void onHandlePropTypeBinding(Node* node, Node* parent, const ControlBinding& binding,
                                 LayoutReader& reader) override;

  protected:
    ControlLoader() = default;
};

}  // namespace engine
