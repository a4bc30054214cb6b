/*
 * Turns a widget's stored layout settings into what it shows. A configuration finds its own node
 * and control by casting itself, then sets their visibility and enabled state from the conditions.
 * The dictionary form of reloadData and the two alert texts look values up through a DataScope
 * that is built anew for each call. The alert texts read dictValue_, which neither reloadData form
 * here stores, so setDictValue has to run before them.
 */
#include "ui/config/ControlConfigure.h"

#include "engine/controls/Control.h"
#include "engine/scene/Node.h"
#include "ui/config/ParticleDecoration.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"
#include "ui/text/TextTemplate.h"

namespace ui {

using engine::Dictionary;
using engine::Node;

ControlAction ControlAction::create(const engine::ControlBinding& binding) {
    return {binding.handler, binding.events, binding.name};
}

Node* ControlConfigure::configuredNode() const {
    // This class is no Node, so the cast goes sideways through the widget's complete type, which a
    // static_cast could not do. It gives null when the widget has no Node base.
    return dynamic_cast<Node*>(const_cast<ControlConfigure*>(this));
}

engine::Control* ControlConfigure::configuredControl() const {
    return dynamic_cast<engine::Control*>(const_cast<ControlConfigure*>(this));
}

DataScope ControlConfigure::dataScope(const Dictionary* data) const {
    const PanelPage* page = findPanelPage(configuredNode());
    return {data, ScreenHost::current().managerInfo(), page ? page->getRootDict() : nullptr};
}

void ControlConfigure::reloadData(Dictionary* data) {
    const DataScope scope = dataScope(data);
    Node* node = configuredNode();
    if (!showConditions_.empty() && node)
        node->setVisible(showOrEnableFromConditions(showConditions_, scope));
    engine::Control* control = configuredControl();
    if (!enableConditions_.empty() && control)
        control->setEnabled(showOrEnableFromConditions(enableConditions_, scope));
}

void ControlConfigure::reloadData(const std::string& text) {
    Node* node = configuredNode();
    if (!showConditions_.empty() && node)
        node->setVisible(showOrEnableFromConditions(showConditions_, text));
    engine::Control* control = configuredControl();
    if (!enableConditions_.empty() && control)
        control->setEnabled(showOrEnableFromConditions(enableConditions_, text));
}

void ControlConfigure::reloadWithParticle(int type, bool on) {
    doParticle_ = on;
    Node* node = configuredNode();
    if (!node) return;
    // Switching off returns before particleActionType_ is written, so the last type shown stays
    // readable.
    if (!on) return node->removeChildByTag(kParticleTag);
    auto sun = makeParticleDecoration(node->contentSize(), type);
    particleActionType_ = type;
    // The old decoration goes first, so switching on twice doesn't stack two children under the
    // tag.
    node->removeChildByTag(kParticleTag);
    if (sun) node->addChild(sun, 10, kParticleTag);
}

void ControlConfigure::saveActionData(const engine::ControlBinding& binding) {
    actions_.push_back(ControlAction::create(binding));
}

std::string ControlConfigure::fullAlertText() const {
    const std::string& format = goldAlertText_.empty() ? alertText_ : goldAlertText_;
    if (format.empty()) return {};
    return filledMarkup(format, alertKeys_, dataScope(dictValue_)).text();
}

std::string ControlConfigure::fullAlertSoonText() const {
    if (alertSoonText_.empty()) return {};
    return filledMarkup(alertSoonText_, alertSoonKeys_, dataScope(dictValue_), alertSoonReplaces_)
        .text();
}

}  // namespace ui
