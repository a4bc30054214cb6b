#include "engine/layout/ControlLoader.h"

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

const LoaderTable<Control> kControlProperties{
    .attributes = kControlAttributes,
    .checks = {{prop::enabled, [](Control& control, bool on) { control.setEnabled(on); }},
               {prop::selected, [](Control& control, bool on) { control.setSelected(on); }}},
};

Ref<Node> ControlLoader::createNode(Node*, LayoutReader&) {
    return nullptr;
}

void ControlLoader::onHandlePropTypeBinding(Node* node, Node*, const ControlBinding& binding,
                                            LayoutReader&) {
    auto* control = dynamic_cast<Control*>(node);
    if (!control) return;
    control->addLayoutSelector(binding.name);
    if (binding.handler) control->addTarget(binding.handler, binding.events);
}

}  // namespace engine
