// A button that steps a number: once per tap, or, held for half a second, ten times a
// second until it is let go. It offers the number as the control's value and sends a
// value-changed event at every step. Its minimum and maximum are kept, not enforced.
#pragma once

#include "ui/widgets/CcbButton.h"

namespace ui {

class IncreaseButton : public CcbButton {
  public:
    static constexpr float kHoldSeconds = 0.5f, kRepeatSeconds = 0.1f;

    static engine::Ref<IncreaseButton> create();
    bool init() override;

    int getStep() const { return step_; }
    void setStep(int step) { step_ = step; }
    int getMaxValue() const { return maxValue_; }
    void setMaxValue(int value) { maxValue_ = value; }
    int getMinValue() const { return minValue_; }
    void setMinValue(int value) { minValue_ = value; }
    int getCurrentValue() const { return currentValue_; }
    void setCurrentValue(int value) { currentValue_ = value; }
    bool isRepeating() const { return longPress_; }

    void increaseValue();
    void buttonPressed(engine::Control* sender);
    void buttonReleased(engine::Control* sender);
    // A touch taken away (by the system, a covering window) steps no more.
    void buttonCancelled(engine::Control* sender);

    // The current value becomes the text's number.
    using CcbButton::reloadData;
    void reloadData(const std::string& text) override;

  protected:
    IncreaseButton() = default;

  private:
    // The press has lasted: start repeating.
    void updateStatus(float dt);
    void repeatStep(float dt);

    int step_ = 1, maxValue_ = 0, minValue_ = 0, currentValue_ = 0;
    bool longPress_ = false;
};

}  // namespace ui
