/*
 * Draws an attribute as a bar whose width is the value's share of a full scale. A reload that
 * finds no first bar builds the parts, using the content size of that moment. It then works out
 * the width of the value once, kept within the bar, and hands it to the second bar and the marker
 * so that they line up with the first bar's end. All three are measured against the same scale,
 * while the labels show plain numbers.
 */
#include "ui/widgets/DoubleProgressBar.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/TextNumber.h"
#include "engine/scene/Director.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/widgets/ProgressBar.h"

namespace ui {

namespace {

constexpr engine::Insets kFillInsets{1, 1, 5, 5};
constexpr int kBarZ = 3, kLabelZ = 4;
constexpr float kLabelSize = 16, kLabelGap = 5, kAdditionGap = 35;
constexpr engine::Color3B kAdditionColour{0, 255, 0};

// The attributes that an empty addition table holds, at "0".
constexpr std::array<std::string_view, 18> kAttributes{
    "shotInside", "shotClose",    "shotMedium", "shot3Pt",   "freeThrow", "layUp",
    "dunk",       "standingDunk", "dribbling",  "pass",      "block",     "steal",
    "offRebound", "defRebound",   "speed",      "quickness", "strength",  "vertical",
};

}  // namespace

engine::Ref<DoubleProgressBar> DoubleProgressBar::create(std::string_view background) {
    engine::Texture* picture = engine::Director::instance().textureCache().addImage(
        background.empty() ? kBarWell : background);
    auto bar = engine::Ref<DoubleProgressBar>::adopt(new DoubleProgressBar());
    return bar->initWithTexture(picture, {}) ? bar : nullptr;
}

engine::Ref<engine::NineSliceSprite> DoubleProgressBar::makeBar(const char* picture,
                                                                engine::Vec2 at, float width) {
    auto bar = engine::NineSliceSprite::create(picture, kFillInsets);
    // A missing picture leaves the bar's member null, which the reload steps test before using it.
    if (!bar) return nullptr;
    bar->setAnchorPoint({0, 0});
    bar->setPosition(at);
    // With a bar placed at height 1, taking 2 off leaves a margin of one unit below and above: a
    // background 18 high gets a fill from 1 to 17.
    bar->setPreferredSize({width, contentSize().height - 2});
    addChild(bar, kBarZ);
    return bar;
}

// A figure beside the bar, centred on its height, as wide and high as its text.
engine::Ref<engine::Label> DoubleProgressBar::makeLabel(float x) {
    auto label = engine::Label::create("", "Helvetica", kLabelSize);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, contentSize().height / 2);
    addChild(label, kLabelZ);
    return label;
}

void DoubleProgressBar::initBars() {
    if (!progress1_) {
        progress1_ = makeBar("tongyong/ty_seek_FillGreen.png", {0, 1}, 5);
        progress2_ = makeBar("tongyong/ty_seek_FillYellow.png", {5, 1}, 0);
        if (progress2_) progress2_->setVisible(false);
    }
    const float width = contentSize().width;
    // The flag is read only here, so it must be set before the parts are built to have an effect.
    if (showsLabel_) {
        label_ = makeLabel(width + kLabelGap);
        additionLabel_ = makeLabel(width + kAdditionGap);
        additionLabel_->setColor(kAdditionColour);
    }
    upperBoundsIndicator_ = engine::Sprite::create("tongyong/ty_seek_line2.png");
    if (!upperBoundsIndicator_) return;
    upperBoundsIndicator_->setAnchorPoint({0.5f, 0});
    upperBoundsIndicator_->setPosition(0, -2);
    addChild(upperBoundsIndicator_, kBarZ);
}

// Later readers of the page data see the table made here.
engine::Dictionary& DoubleProgressBar::additionTable(engine::Dictionary& data) {
    if (engine::Dictionary* table = data.dict("addition")) return *table;
    auto zeros = engine::Dictionary::create();
    for (std::string_view name : kAttributes) zeros->setText(name, "0");
    data.set("addition", zeros);
    return *zeros;
}

float DoubleProgressBar::fullScale(const engine::Dictionary& data) const {
    const engine::Dictionary* table = scaleTable_.empty() ? nullptr : data.dict(scaleTable_);
    const double scale = table ? table->doubleValue(getKey()) : 0;
    // With the scale table "max" and 250 under the key, a value of 250 fills the bar. A missing
    // table, a zero or a negative number falls back to 400, so callers can divide by the result.
    return scale > 0 ? static_cast<float>(scale) : kFullScale;
}

// What the bars reach past the bar's end is not drawn past it.
void DoubleProgressBar::showAddition(engine::Dictionary& data, float valueWidth) {
    // The table is fetched before the test below, so the data gets one even when this bar shows no
    // second bar.
    const int addition = additionTable(data).intValue(getKey());
    if (!showsSecondBar_ || !progress2_) return;
    progress2_->setVisible(addition > 0);
    if (addition <= 0) return;
    const float height = progress2_->preferredSize().height;
    // On a bar 200 wide with a scale of 400, an addition of 50 is 25 wide. After a value of 380,
    // which takes 190, only 10 are left and the second bar is cut to 10.
    const float width = addition * contentSize().width / fullScale(data);
    progress2_->setPreferredSize(
        {std::min(width, std::max(0.f, contentSize().width - valueWidth)), height});
    progress2_->setPosition(valueWidth, 1);
}

void DoubleProgressBar::placeIndicator(const engine::Dictionary& data, float valueWidth) {
    const engine::Dictionary* maxima = data.dict("current_max");
    if (!maxima || !upperBoundsIndicator_) return;
    const double share = std::min(maxima->doubleValue(getKey()) / fullScale(data), 1.0);
    // A maximum of 300 on a scale of 400 puts the marker at 150 of 200. Without a positive maximum
    // it stands at the end of the value. The height set in initBars is kept.
    const float x = share > 0 ? static_cast<float>(share) * contentSize().width : valueWidth;
    upperBoundsIndicator_->setPosition(x, upperBoundsIndicator_->position().y);
}

void DoubleProgressBar::showLabels(int value, const engine::Dictionary& data) {
    const engine::Dictionary* buffs = data.dict("buffs");
    const double buff = buffs ? engine::parseDouble(textForKeyPath(buffs, getKey())) : 0;
    // The number is not limited as the bar is: 450 on a scale of 400 fills the bar and still reads
    // "450".
    if (label_) label_->setString(engine::format("%.0f", static_cast<double>(value)));
    if (!additionLabel_) return;
    // Hiding the label without a bonus keeps the text of an earlier reload from showing.
    additionLabel_->setVisible(buff > 0);
    if (buff > 0) additionLabel_->setString(engine::format("+%.0f", buff));
}

// A negative value draws an empty bar, one past the scale a full one.
void DoubleProgressBar::reloadData(engine::Dictionary* data) {
    // The parts are built before the key and the data are checked, so the bar has them even when
    // there is nothing to show yet.
    if (!progress1_) initBars();
    if (getKey().empty() || !data) return;
    const int value = engine::parseInt(textForKeyPath(data, getKey()));
    const float valueWidth =
        std::clamp(value * contentSize().width / fullScale(*data), 0.f, contentSize().width);
    if (progress1_) {
        progress1_->setPreferredSize({valueWidth, progress1_->preferredSize().height});
        progress1_->setVisible(true);
    }
    showAddition(*data, valueWidth);
    placeIndicator(*data, valueWidth);
    showLabels(value, *data);
}

}  // namespace ui
