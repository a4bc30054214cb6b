/*
 * Sizes a fill picture by the share of a value in a total. Each reload makes the fill if there is
 * none yet, settles its box, reads the total and then stretches the fill, so the texture and box
 * have to be set before the first reload.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/core/TextNumber.h"
#include "engine/scene/Director.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"

namespace ui {

engine::Ref<ProgressBar> ProgressBar::create(std::string_view background) {
    engine::Texture* picture = engine::Director::instance().textureCache().addImage(
        background.empty() ? kBarWell : background);
    auto bar = engine::Ref<ProgressBar>::adopt(new ProgressBar());
    return bar->initWithTexture(picture, {}) ? bar : nullptr;
}

// Once the fill exists, a later texture or box position is not picked up. If it could not be made,
// the next reload tries again.
void ProgressBar::makeFill() {
    if (progress_ || texture_.empty()) return;
    progress_ = engine::NineSliceSprite::create(texture_);
    if (!progress_) return;
    progress_->setAnchorPoint({0, 0});
    progress_->setPosition(barRect_.x, barRect_.y);
    addChild(progress_);
}

// An empty value is looked up at the same path in the manager's information.
double ProgressBar::valueOf(const engine::Dictionary* data) const {
    const std::string& value = textForKeyPath(data, getKey());
    if (!value.empty()) return engine::parseDouble(value);
    return engine::parseDouble(textForKeyPath(ScreenHost::current().managerInfo(), getKey()));
}

void ProgressBar::reloadData(engine::Dictionary* data) {
    makeFill();
    // The borrowed size is stored, so the fill's box does not follow a later resize of the bar.
    if (barRect_.width == 0) {
        barRect_.width = contentSize().width;
        barRect_.height = contentSize().height;
    }
    if (!totalKey_.empty())
        totalValue_ = static_cast<float>(engine::parseDouble(textForKeyPath(data, totalKey_)));
    if (!progress_ || getKey().empty() || totalValue_ <= 0) return;
    // The clamp keeps the fill inside its box: 150 of 100 gives 1, and -5 gives 0.
    const auto ratio = static_cast<float>(std::clamp(valueOf(data) / totalValue_, 0.0, 1.0));
    progress_->setVisible(ratio > 0);
    progress_->setPreferredSize(horizontal_
                                    ? engine::Size{ratio * barRect_.width, barRect_.height}
                                    : engine::Size{barRect_.width, ratio * barRect_.height});
}

}  // namespace ui
