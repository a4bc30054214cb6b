// The base of the loaders of controls: "enabled" and "selected", and the control events a
// layout binds ("on-down", "on-tap", "on-up-outside", "on-change", "on-cancel"). It makes
// no node of its own: a control is always of a derived kind.
#pragma once

#include "engine/controls/Control.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/TableLoader.h"

namespace engine {

extern const LoaderTable<Control> kControlProperties;

class ControlLoader : public TableLoader<Control, LayerLoader, kControlProperties> {
  public:
    Ref<Node> createNode(Node* parent, LayoutReader& reader) override;
    // Binds the handler, when the root gave one, and keeps the name for the driver.
    void onHandlePropTypeBinding(Node* node, Node* parent, const ControlBinding& binding,
                                 LayoutReader& reader) override;

  protected:
    ControlLoader() = default;
};

}  // namespace engine
