/*
 * Turns an action's progress into a node's position or scale by linear interpolation.
 * startWithTarget must run before update, since it records the values that update starts from.
 * MoveTo only works out an offset and leaves the movement to MoveBy.
 */
#include "engine/scene/Motion.h"

#include "engine/scene/Node.h"

namespace engine {

Ref<MoveBy> MoveBy::create(float duration, Vec2 offset) {
    return Ref<MoveBy>::adopt(new MoveBy(duration, offset));
}

void MoveBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = last_ = target->position();
}

// Moves by the change of progress, so that other actions may move the node too.
void MoveBy::update(float progress) {
    Node* node = target();
    if (!node) return;
    // With an offset of 100, going from progress 0.2 to 0.5 adds 30 to wherever the node stands by
    // then.
    const Vec2 wanted = start_ + offset_ * progress;
    node->setPosition(node->position() + (wanted - last_));
    last_ = wanted;
}

Ref<Action> MoveBy::reverse() const {
    return create(duration(), Vec2{-offset_.x, -offset_.y});
}

Ref<MoveTo> MoveTo::create(float duration, Vec2 end) {
    return Ref<MoveTo>::adopt(new MoveTo(duration, end));
}

void MoveTo::startWithTarget(Node* target) {
    // Worked out at each start, so a second run from another place still ends at end_.
    offset_ = end_ - target->position();
    MoveBy::startWithTarget(target);
}

Ref<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return Ref<ScaleTo>::adopt(new ScaleTo(duration, {scaleX, scaleY}));
}

void ScaleTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = {target->scaleX(), target->scaleY()};
}

void ScaleTo::update(float progress) {
    if (Node* node = target()) {
        const Vec2 now = start_ + (end_ - start_) * progress;
        node->setScale(now.x, now.y);
    }
}

}  // namespace engine
