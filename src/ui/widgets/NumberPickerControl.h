// A minus button, a number and a plus button: the player picks an amount between a minimum
// and a maximum taken from the page data. The picker shows the amount with its unit and
// offers it, and its cost (amount × price), through its data ("value", "cost") and as the
// control's value.
#pragma once

#include <string>

#include "ui/widgets/CcbControl.h"
#include "ui/widgets/CcbLabelTTF.h"
#include "ui/widgets/IncreaseButton.h"

namespace ui {

class NumberPickerControl : public CcbControl {
  public:
    static constexpr float kWidth = 280;

    static engine::Ref<NumberPickerControl> create();
    bool init() override;

    int getMinValue() const { return minValue_; }
    void setMinValue(int value) { minValue_ = value; }
    int getMaxValue() const { return maxValue_; }
    void setMaxValue(int value) { maxValue_ = value; }
    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }
    int getPrice() const { return price_; }
    void setPrice(int price) { price_ = price; }
    // Key paths of the page data; empty: not given.
    void setMinKey(std::string key) { minKey_ = std::move(key); }
    void setMaxKey(std::string key) { maxKey_ = std::move(key); }
    void setPriceKey(std::string key) { priceKey_ = std::move(key); }
    void setUnit(std::string unit) { unit_ = std::move(unit); }
    IncreaseButton* getDecreaseButton() const { return decreaseButton_; }
    IncreaseButton* getIncreaseButton() const { return increaseButton_; }
    CcbLabelTTF* getLabel() const { return label_; }

    // One up or down per event, within the bounds.
    void valueDidIncrease(engine::Control* sender);
    void valueDidDecrease(engine::Control* sender);
    // Bounds and price from the data (no conditions apply), then the value within them.
    using CcbControl::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // Shows and offers the value, and sends a value-changed event.
    void updateCurrentValue();

  protected:
    NumberPickerControl() = default;

  private:
    engine::Ref<IncreaseButton> makeStepButton(const char* normal, const char* pressed,
                                               engine::Vec2 anchor, engine::Vec2 at);

    int minValue_ = 0, maxValue_ = 0, value_ = 0, price_ = 1;
    std::string minKey_, maxKey_, priceKey_, unit_;
    engine::Ref<IncreaseButton> decreaseButton_, increaseButton_;
    engine::Ref<CcbLabelTTF> label_;
};

}  // namespace ui
