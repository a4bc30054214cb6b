/*
 * Shows a number through a child DigitLabel that init creates hidden and a reload makes visible. A
 * reload first exchanges that child for one cut from the layout's strip, if one is named and not
 * yet applied, then looks up, writes and centres the value. label_ stays null while no digits
 * could be made, so the setters and the reload check it.
 */
#include "ui/widgets/CcbLabelAtlas.h"

#include "engine/scene/Director.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"

namespace ui {

namespace {
constexpr int kScoreDigitWidth = 48, kScoreDigitHeight = 80;
constexpr int kDigitsPerStrip = 10;
}  // namespace

engine::Ref<CcbLabelAtlas> CcbLabelAtlas::create(std::string_view) {
    auto atlas = engine::Ref<CcbLabelAtlas>::adopt(new CcbLabelAtlas());
    return atlas->init() ? atlas : nullptr;
}

// Without the score strip the widget stays empty rather than missing from its layout.
bool CcbLabelAtlas::init() {
    if (!Node::init()) return false;
    // A repeated init keeps the digits it has.
    if (label_) return true;
    auto digits =
        engine::DigitLabel::create("0", kScoreDigits, kScoreDigitWidth, kScoreDigitHeight, '0');
    if (!digits) return true;
    digits->setAnchorPoint(anchorPoint());
    digits->setPosition(contentSize().width * anchorPoint().x,
                        contentSize().height * anchorPoint().y);
    showDigits(digits);
    label_->setVisible(false);
    return true;
}

void CcbLabelAtlas::showDigits(engine::Ref<engine::DigitLabel> digits) {
    // The old digits must leave the node before label_ is overwritten, or both would be children.
    if (label_) label_->removeFromParent();
    label_ = std::move(digits);
    addChild(label_);
}

void CcbLabelAtlas::setString(std::string_view text) {
    if (label_) label_->setString(text);
}

void CcbLabelAtlas::setAnchorPoint(engine::Vec2 anchor) {
    if (label_) label_->setAnchorPoint(anchor);
}

// Characters are a tenth of the strip's width and its whole height.
void CcbLabelAtlas::takeStrip() {
    // reset_ is set only once the new digits are in place, so a strip that failed to load is tried
    // again at the next reload. A strip of 320 by 40 gives characters of 32 by 40.
    if (myTexture_.empty() || reset_) return;
    const engine::Texture* strip = engine::Director::instance().textureCache().addImage(myTexture_);
    if (!strip) return;
    auto digits = engine::DigitLabel::create("0", myTexture_,
                                             static_cast<int>(strip->width()) / kDigitsPerStrip,
                                             static_cast<int>(strip->height()), '0');
    if (!digits) return;
    showDigits(digits);
    reset_ = true;
}

void CcbLabelAtlas::reloadData(engine::Dictionary* data) {
    takeStrip();
    if (!label_) return;
    label_->setVisible(true);
    // Without a key the digits appear with the text they already have.
    if (getKey().empty()) return;
    std::string value = textForKeyPath(data, getKey());
    const engine::Dictionary* manager = ScreenHost::current().managerInfo();
    if (value.empty() && manager) value = manager->text(getKey());
    label_->setString(value);
    // Done after the text is set, because the offset comes from its size: digits 96 wide and 80
    // high go to (-48, -40). This replaces an anchor given through setAnchorPoint.
    label_->setAnchorPoint({0, 0});
    label_->setPosition(-label_->contentSize().width / 2, -label_->contentSize().height / 2);
}

}  // namespace ui
