#include "engine/layout/ControlLoader.h"

#include "engine/controls/Control.h"
#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr BuiltInAttribute kControlAttributes[] = {
    {"enabled", prop::enabled, K::check},
    {"selected", prop::selected, K::check},
    {"on-down", "on-down", K::binding},
    {"on-tap", "on-tap", K::binding},
    {"on-up-outside", "on-up-outside", K::binding},
    {"on-change", "on-change", K::binding},
    {"on-cancel", "on-cancel", K::binding},
};
}  // namespace

Ref<Node> ControlLoader::createNode(Node*, LayoutReader&) {
    return nullptr;
}

AttributeTable ControlLoader::attributes() const {
    static const auto all = join(kControlAttributes, LayerLoader::attributes());
    return all;
}

void ControlLoader::onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name,
                                          bool value, LayoutReader& reader) {
    auto* control = dynamic_cast<Control*>(node);
    if (control && name == prop::enabled) return control->setEnabled(value);
    if (control && name == prop::selected) return control->setSelected(value);
    LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlLoader::onHandlePropTypeBinding(Node* node, Node*, const ControlBinding& binding,
                                            LayoutReader&) {
    auto* control = dynamic_cast<Control*>(node);
    if (!control) return;
    control->addLayoutSelector(binding.name);
    if (binding.handler) control->addTarget(binding.handler, binding.events);
}

}  // namespace engine
