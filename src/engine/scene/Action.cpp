#include "engine/scene/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    started_ = false;
}

void Action::stop() {
    target_ = nullptr;
}

// Frame times add up with rounding errors; within a hair of its end an action is at it.
void Action::step(float dt) {
    constexpr float kHair = 1e-5f;
    elapsed_ = started_ ? elapsed_ + dt : dt;
    started_ = true;
    if (elapsed_ < duration_ && elapsed_ + kHair >= duration_) elapsed_ = duration_;
    update(duration_ > 0 ? std::min(1.f, elapsed_ / duration_) : 1.f);
}

void Action::update(float) {}

bool Action::isDone() const {
    return started_ && elapsed_ >= duration_;
}

}  // namespace engine
