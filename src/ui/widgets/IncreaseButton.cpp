/*
 * Steps a number through touch events and two timers. A press starts a one-shot timer; if it
 * fires, the press counts as long and a repeating timer does the stepping. Release and cancel both
 * end the timers and clear the long-press flag.
 */
#include "ui/widgets/IncreaseButton.h"

#include "engine/core/TextNumber.h"

namespace ui {

engine::Ref<IncreaseButton> IncreaseButton::create() {
    auto button = engine::Ref<IncreaseButton>::adopt(new IncreaseButton());
    return button->init() ? button : nullptr;
}

bool IncreaseButton::init() {
    if (!CcbButton::init()) return false;
    using engine::ControlEvent;
    addTarget(engine::ControlHandler(this, &IncreaseButton::buttonReleased),
              ControlEvent::touchUpInside);
    addTarget(engine::ControlHandler(this, &IncreaseButton::buttonPressed),
              ControlEvent::touchDown);
    addTarget(engine::ControlHandler(this, &IncreaseButton::buttonReleased),
              ControlEvent::touchUpOutside);
    addTarget(engine::ControlHandler(this, &IncreaseButton::buttonCancelled),
              ControlEvent::touchCancel);
    return true;
}

// No bounds: the owner (the number picker) keeps its own.
void IncreaseButton::increaseValue() {
    currentValue_ += step_;
    // The new number is stored before the event goes out, so a listener reads the value after the
    // step.
    setStringValue(std::to_string(currentValue_));
    sendActionsForControlEvents(engine::ControlEvent::valueChanged);
}

void IncreaseButton::buttonPressed(engine::Control*) {
    scheduleOnce(&IncreaseButton::updateStatus, kHoldSeconds);
}

void IncreaseButton::updateStatus(float) {
    longPress_ = true;
    schedule(&IncreaseButton::repeatStep, kRepeatSeconds, engine::kRepeatForever, kRepeatSeconds);
}

void IncreaseButton::repeatStep(float) {
    increaseValue();
}

// A short tap steps once, on release; a hold has stepped already.
void IncreaseButton::buttonReleased(engine::Control*) {
    // The flag must be read before it is cleared, or every hold would end with one step more.
    if (!longPress_) increaseValue();
    longPress_ = false;
    unscheduleAllSelectors();
}

void IncreaseButton::buttonCancelled(engine::Control*) {
    longPress_ = false;
    unscheduleAllSelectors();
}

void IncreaseButton::reloadData(const std::string& text) {
    // The number changes without an event, so a reload does not count as a step.
    currentValue_ = engine::parseInt(text);
}

}  // namespace ui
