/*
 * Fades by interpolating between a start opacity, settled when the action starts, and an end
 * value. FadeIn and FadeOut fix both ends and reverse into each other.
 */
#include "engine/scene/Fade.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Ref<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return Ref<FadeTo>::adopt(new FadeTo(duration, -1, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Applied at once, so a fade-in hides its node before the first update.
    start_ = from_ >= 0 ? from_ : target->opacity();
    target->setOpacity(static_cast<uint8_t>(start_));
}

void FadeTo::update(float progress) {
    // From 200 to 100, progress 0.25 gives 175.
    if (Node* node = target())
        node->setOpacity(static_cast<uint8_t>(std::lround(start_ + (to_ - start_) * progress)));
}

Ref<FadeIn> FadeIn::create(float duration) {
    return Ref<FadeIn>::adopt(new FadeIn(duration));
}

Ref<Action> FadeIn::reverse() const {
    return FadeOut::create(duration());
}

Ref<FadeOut> FadeOut::create(float duration) {
    return Ref<FadeOut>::adopt(new FadeOut(duration));
}

Ref<Action> FadeOut::reverse() const {
    return FadeIn::create(duration());
}

}  // namespace engine
