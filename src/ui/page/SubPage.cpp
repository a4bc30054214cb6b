/*
 * Forms a block of controls inside a page. Adding a child records default-selected segment buttons
 * and the names of related controls, which a reload then skips while passing its data to the other
 * configured children. Control events first arrive at controlAction, which hands the control over
 * to the page's own handlers.
 */
#include "ui/page/SubPage.h"

#include <vector>

#include "engine/core/String.h"

#include "ui/page/PanelPage.h"
#include "ui/page/SegmentButton.h"

namespace ui {

using engine::Array;
using engine::Control;
using engine::ControlEvent;
using engine::ControlHandler;
using engine::Node;
using engine::Ref;

Ref<SubPage> SubPage::create() {
    auto subPage = Ref<SubPage>::adopt(new SubPage);
    return subPage->init() ? subPage : nullptr;
}

void SubPage::addChild(Node* child, int zOrder, int tag) {
    Layer::addChild(child, zOrder, tag);
    auto* segment = dynamic_cast<SegmentButton*>(child);
    if (segment && !segment->getSegmentName().empty()) {
        if (!segments_) segments_ = Array::create();
        if (segment->getDefaultSelect()) segments_->add(child);
    }
    const auto* config = configureOf(child);
    if (!config || !config->getRelatedControls()) return;
    // Names are gathered as children arrive but read only on reload, so a related control may be
    // added before or after the one that names it.
    if (!ignoredControls_) ignoredControls_ = Array::create();
    for (const auto& name : *config->getRelatedControls()) ignoredControls_->add(name);
}

bool SubPage::isIgnored(const ControlConfigure& child) const {
    if (child.getName().empty() || !ignoredControls_) return false;
    for (const auto& name : *ignoredControls_) {
        const auto* text = dynamic_cast<const engine::String*>(name.get());
        if (text && text->text() == child.getName()) return true;
    }
    return false;
}

void SubPage::reloadData(engine::Dictionary* data) {
    const Ref<engine::Dictionary> keep(data);
    ControlConfigure::reloadData(data);
    // A hidden block leaves its controls as they were.
    if (childCount() == 0 || !isVisible()) return;
    // A copy that holds references, so that a child's reload may add or remove children without
    // upsetting the loop.
    const std::vector<Ref<Node>> children = this->children();
    for (const auto& child : children) {
        auto* config = configureOf(child.get());
        if (config && !isIgnored(*config)) config->reloadData(data);
    }
}

// The first use of a control binds every action of it to the page's handler of the same
// name, once for all its events, and fires the event again so that the page's handlers run
// now. Later events reach the page directly.
void SubPage::controlAction(Control* control, ControlEvent event) {
    auto* config = configureOf(control);
    if (!config || config->getActions().empty()) return;
    const Ref<PanelPage> page(findPanelPage(this));
    if (!page) return;
    const Ref<Control> keep(control);
    ControlEvent bound = ControlEvent::none;
    for (const auto& action : config->getActions()) bound = bound | action.events;
    // Must come off before the event is fired again, or the event would land here once more. The
    // mask joins the events of all actions, so with two actions on different events the first use
    // of either releases both.
    control->removeTarget(ControlHandler(this, &SubPage::controlAction), bound);
    for (const auto& action : config->getActions()) {
        if (action.actionName.empty()) continue;
        if (ControlHandler handler = page->resolveControlSelector(page, action.actionName))
            control->addTarget(handler, action.events);
    }
    control->sendActionsForControlEvents(event);
}

ControlHandler SubPage::resolveControlSelector(engine::Object*, std::string_view) {
    // The name is not needed yet: controlAction reads it from the control's configuration on first
    // use, when it also looks for the page.
    return {this, &SubPage::controlAction};
}

ControlHandler SubPage::resolveMenuItemSelector(engine::Object*, std::string_view) {
    return {this, &SubPage::controlAction};
}

ControlHandler SubPage::resolveCallFuncSelector(engine::Object*, std::string_view) {
    return {this, &SubPage::controlAction};
}

void SubPage::timerLabelFinishCountingDown(TimerLabel* label) {
    // Only a direct parent that is a page hears of it.
    if (auto* page = dynamic_cast<PanelPage*>(parent())) page->timerLabelFinishCountingDown(label);
}

}  // namespace ui
