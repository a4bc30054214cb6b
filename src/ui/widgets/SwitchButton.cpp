/*
 * Keeps a checked state that a tap flips and a reload sets, with both going through updateStatus
 * to change the title.
 */
#include "ui/widgets/SwitchButton.h"

#include "ui/config/DictionaryHelpers.h"

namespace ui {

engine::Ref<SwitchButton> SwitchButton::create() {
    auto button = engine::Ref<SwitchButton>::adopt(new SwitchButton());
    return button->init() ? button : nullptr;
}

bool SwitchButton::init() {
    if (!CcbButton::init()) return false;
    addTarget(engine::ControlHandler(this, &SwitchButton::buttonTapped),
              engine::ControlEvent::touchUpInside);
    return true;
}

void SwitchButton::buttonTapped(engine::Control*) {
    // The flip comes first, so the value and the event below carry the new state.
    updateStatus(!checked_);
    setStringValue(checked_ ? "1" : "0");
    sendActionsForControlEvents(engine::ControlEvent::valueChanged);
}

void SwitchButton::updateStatus(bool checked) {
    checked_ = checked;
    const std::string& title = checked ? checkedTitle_ : normalTitle_;
    if (!title.empty()) setTitleForState(title, engine::ControlState::normal);
}

// Only the state and title change here: the string value is left alone and no value-changed event
// is sent.
void SwitchButton::reloadData(engine::Dictionary* data) {
    if (getKey().empty()) return;
    if (const auto value = valueForKeyPath(data, getKey())) updateStatus(value->boolValue());
}

}  // namespace ui
