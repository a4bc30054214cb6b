/*
 * Puts a one-line chat label inside a passing line and times how long it shows. Show turns it on
 * and schedules Hide, which turns it off and clears the schedule.
 */
#include "game/social/chat/QuickChatLabel.h"

namespace game {

namespace {
constexpr int kWidth = 580;
constexpr int kFontSize = 24;
constexpr engine::Vec2 kPlace{15, 35};
}  // namespace

engine::Ref<QuickChatLabel> QuickChatLabel::create() {
    auto line = engine::Ref<QuickChatLabel>::adopt(new QuickChatLabel);
    return line->init() ? line : nullptr;
}

bool QuickChatLabel::init() {
    if (!PassingLine::init()) return false;
    // A repeated init keeps the label it has instead of adding a second one.
    if (label_) return true;
    label_ = ui::ChatLabel::create(kWidth, 1, kFontSize, "Helvetica");
    // The line still counts as made without its label, so label() can give null.
    if (!label_) return true;
    addChild(label_, 1);
    label_->setPosition(kPlace);
    return true;
}

void QuickChatLabel::Show(unsigned seconds) {
    setOnShow(true);
    scheduleOnce(&QuickChatLabel::Hide, static_cast<float>(seconds));
}

void QuickChatLabel::Hide(float) {
    setOnShow(false);
    // Hide can also be called directly; clearing the schedule stops an earlier Show's timer from
    // firing later.
    unschedule(&QuickChatLabel::Hide);
}

}  // namespace game
