/*
 * Places a node on a circle from a count of ticks, which carries on over restarts together with
 * the first centre.
 */
#include "ui/widgets/RunCircleAction.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

namespace ui {

engine::Ref<RunCircleAction> RunCircleAction::create(float duration, float radius) {
    return engine::Ref<RunCircleAction>::adopt(new RunCircleAction(duration, radius));
}

void RunCircleAction::startWithTarget(engine::Node* target) {
    Action::startWithTarget(target);
    if (started_ || !target) return;
    centre_ = target->position();
    step_ = 0;
    started_ = true;
}

// Starts at the top of the circle and runs clockwise.
void RunCircleAction::update(float) {
    engine::Node* node = target();
    if (!node) return;
    // Going back to 0 shows no jump when the duration is a whole number, since 360 steps are then
    // that many full turns.
    step_ = (step_ + 1) % kStepsPerTurn;
    const float turns = static_cast<float>(step_) / 180.f;
    // With a duration of 2, step 45 gives half of pi, a quarter turn.
    const auto angle = static_cast<float>(turns * std::numbers::pi * duration());
    node->setPosition(centre_.x + radius_ * std::sin(angle), centre_.y + radius_ * std::cos(angle));
}

}  // namespace ui
