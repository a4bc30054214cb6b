/*
 * Keeps a control's enabled, selected and highlighted flags and the list of handlers bound to its
 * events. A setter that really changes a flag marks the control changed and calls needsLayout,
 * where a subclass can restyle itself from state(). Events go from sendActionsForControlEvents,
 * one bit at a time, to fire, which runs the bindings made for that bit.
 */
#include "engine/controls/Control.h"

#include <algorithm>

namespace engine {

Ref<Control> Control::create() {
    auto control = Ref<Control>::adopt(new Control());
    return control->init() ? control : nullptr;
}

// A control is placed by its anchor, unlike a plain layer, and is as big as its content.
bool Control::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setContentSize({});
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    markChanged();
    needsLayout();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    markChanged();
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    markChanged();
    needsLayout();
}

ControlState Control::state() const {
    if (!enabled_) return ControlState::disabled;
    if (highlighted_) return ControlState::highlighted;
    if (selected_) return ControlState::selected;
    return ControlState::normal;
}

void Control::addTarget(const ControlHandler& handler, ControlEvent events) {
    if (!handler) return;
    // One binding is stored per event bit, so a handler bound to touchDown and touchCancel can
    // later lose one and keep the other. Duplicates are not merged: a handler bound twice to an
    // event runs twice.
    for (ControlEvent event : kEachControlEvent)
        if (any(events & event))
            bindings_.push_back(std::make_shared<Binding>(Binding{handler, event}));
}

void Control::removeTarget(const ControlHandler& handler, ControlEvent events) {
    std::erase_if(bindings_, [&](const std::shared_ptr<Binding>& binding) {
        const bool match =
            any(events & binding->event) && (!handler || binding->handler == handler);
        // A fire in progress may still hold this binding in its own list, so erasing it here would
        // not be enough to stop the call.
        if (match) binding->removed = true;
        return match;
    });
}

std::size_t Control::targetCount(ControlEvent event) const {
    return std::count_if(bindings_.begin(), bindings_.end(),
                         [&](const auto& binding) { return binding->event == event; });
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    Ref<Control> keepAlive(this);  // a handler may close the window that holds the control
    for (ControlEvent event : kEachControlEvent)
        if (any(events & event)) fire(event);
}

void Control::fire(ControlEvent event) {
    // Handlers may change bindings_ while they run, which would invalidate a loop over it, so the
    // loop that calls them uses this copy.
    std::vector<std::shared_ptr<Binding>> due;
    for (const auto& binding : bindings_)
        if (binding->event == event) due.push_back(binding);
    for (const auto& binding : due)
        if (!binding->removed) binding->handler(this, event);
}

void Control::addLayoutSelector(std::string name) {
    if (!layoutSelector_.empty()) layoutSelector_ += ",";
    layoutSelector_ += name;
}

bool Control::acceptsTouches() const {
    return enabled_ && Layer::acceptsTouches();
}

bool Control::isTouchInside(const Touch& touch) const {
    return containsWorldPoint(touch.location);
}

void Control::report(NodeReport& out) const {
    Layer::report(out);
    out.enabled = enabled_;
    if (!layoutSelector_.empty()) out.selector = layoutSelector_;
}

}  // namespace engine
