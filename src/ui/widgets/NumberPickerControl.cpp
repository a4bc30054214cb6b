/*
 * Builds a minus button, a label and a plus button, and keeps an amount between two bounds. An
 * event from a button moves the amount by one, while a reload refreshes the bounds and the price
 * and then corrects the amount. Both paths end in updateCurrentValue, which redraws the label,
 * stores the amount and its cost, and sends the control's own event. It uses the label without a
 * check, so init must have succeeded first.
 */
#include "ui/widgets/NumberPickerControl.h"

#include "engine/core/Format.h"
#include "engine/core/TextNumber.h"
#include "engine/scene/NineSliceSprite.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"

namespace ui {

namespace {

constexpr float kButtonScale = 0.6f;
constexpr int kTouchPriority = -2;
constexpr float kLabelSize = 22;

// The text at the key path, else at the same path in the manager's information.
const std::string& boundText(const engine::Dictionary* data, const std::string& key) {
    const std::string& text = textForKeyPath(data, key);
    return text.empty() ? textForKeyPath(ScreenHost::current().managerInfo(), key) : text;
}

// An empty key or an empty text leaves the bound as it was, so one set through its setter stays in
// force until the data gives another.
void readBound(const engine::Dictionary* data, const std::string& key, int& bound) {
    if (key.empty()) return;
    if (const std::string& text = boundText(data, key); !text.empty())
        bound = engine::parseInt(text);
}

}  // namespace

engine::Ref<NumberPickerControl> NumberPickerControl::create() {
    auto picker = engine::Ref<NumberPickerControl>::adopt(new NumberPickerControl());
    return picker->init() ? picker : nullptr;
}

engine::Ref<IncreaseButton> NumberPickerControl::makeStepButton(const char* normal,
                                                                const char* pressed,
                                                                engine::Vec2 anchor,
                                                                engine::Vec2 at) {
    auto button = IncreaseButton::create();
    auto background = engine::NineSliceSprite::create(normal);
    button->setBackgroundForState(background, engine::ControlState::normal);
    button->setBackgroundForState(engine::NineSliceSprite::create(pressed),
                                  engine::ControlState::highlighted);
    // The size comes from the normal picture alone; without that picture no preferred size is set
    // here.
    if (background) button->setPreferredSize(background->originalSize());
    button->setAnchorPoint(anchor);
    button->setZoomOnTouchDown(false);
    button->setScale(kButtonScale);
    button->setTouchPriority(kTouchPriority);
    button->setPosition(at);
    addChild(button);
    return button;
}

// The number is centred between the buttons, at the height of their middle.
bool NumberPickerControl::init() {
    if (!CcbControl::init()) return false;
    decreaseButton_ = makeStepButton("tongyong/ty_button_sub.png", "tongyong/ty_button_sub_2.png",
                                     {0, 0}, {0, 0});
    // Anchored by its right side to the control's right edge, so the button ends at 280 however
    // wide its picture is.
    increaseButton_ = makeStepButton("tongyong/ty_button_add.png", "tongyong/ty_button_add_2.png",
                                     {1, 0}, {kWidth, 0});
    if (!decreaseButton_ || !increaseButton_) return false;
    decreaseButton_->addTarget(engine::ControlHandler(this, &NumberPickerControl::valueDidDecrease),
                               engine::ControlEvent::valueChanged);
    increaseButton_->addTarget(engine::ControlHandler(this, &NumberPickerControl::valueDidIncrease),
                               engine::ControlEvent::valueChanged);
    // The content size does not include the scale, so it is applied by hand: a picture 100 high
    // shows as 60, and the label's middle goes to 30.
    const float buttonHeight = increaseButton_->contentSize().height * kButtonScale;
    label_ =
        CcbLabelTTF::create("", "Helvetica", kLabelSize, {kWidth, 0}, engine::TextAlign::Center);
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setPosition(kWidth / 2, buttonHeight / 2);
    addChild(label_);
    setTouchPriority(increaseButton_->touchPriority());
    return true;
}

// At the minimum the amount stays, but the update still runs, so listeners hear of the press as
// well.
void NumberPickerControl::valueDidDecrease(engine::Control*) {
    if (value_ > minValue_) --value_;
    updateCurrentValue();
}

void NumberPickerControl::valueDidIncrease(engine::Control*) {
    if (value_ < maxValue_) ++value_;
    updateCurrentValue();
}

// With a minimum above the maximum, the maximum wins.
void NumberPickerControl::reloadData(engine::Dictionary* data) {
    readBound(data, minKey_, minValue_);
    readBound(data, maxKey_, maxValue_);
    // Without a price in the data the last one is kept. It starts at 1, so until then the cost
    // equals the amount.
    if (const std::string& price = textForKeyPath(data, priceKey_);
        !priceKey_.empty() && !price.empty())
        price_ = engine::parseInt(price);
    if (value_ > maxValue_) {
        value_ = maxValue_;
    } else if (value_ < minValue_) {
        // A new picker holds 0, so with bounds of 1 and 10 its first reload shows 1.
        value_ = minValue_;
    }
    updateCurrentValue();
}

// The cost is worked in 64 bits, so a large amount at a high price does not wrap.
void NumberPickerControl::updateCurrentValue() {
    label_->setString(engine::format("%d%s", value_, unit_.c_str()));
    if (!getDictValue()) setDictValue(engine::Dictionary::create());
    getDictValue()->setInt("value", value_);
    // The cast comes before the multiplication: 50000 at a price of 50000 is 2500000000, more than
    // a 32-bit int holds.
    getDictValue()->setInt("cost", static_cast<int64_t>(value_) * price_);
    setStringValue(std::to_string(value_));
    // Sent last, so that a listener reading the dictionary or the string value finds the new
    // amount.
    sendActionsForControlEvents(engine::ControlEvent::valueChanged);
}

}  // namespace ui
