/*
 * Actions that act on their target from update, doing nothing once it is gone, plus a plain delay.
 */
#include "engine/scene/Instant.h"

#include "engine/scene/Node.h"

namespace engine {

Ref<DelayTime> DelayTime::create(float duration) {
    return Ref<DelayTime>::adopt(new DelayTime(duration));
}

Ref<CallFunc> CallFunc::create(std::function<void()> call) {
    return Ref<CallFunc>::adopt(new CallFunc(std::move(call)));
}

void CallFunc::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Lets a restarted action call again.
    called_ = false;
}

void CallFunc::update(float) {
    if (called_ || !target()) return;
    // Set before the call, so an update arriving from inside it, or a later one in the same run,
    // cannot call twice.
    called_ = true;
    if (call_) call_();
}

Ref<Show> Show::create(bool visible) {
    return Ref<Show>::adopt(new Show(visible));
}

void Show::update(float) {
    if (Node* node = target()) node->setVisible(visible_);
}

Ref<RemoveSelf> RemoveSelf::create() {
    return Ref<RemoveSelf>::adopt(new RemoveSelf());
}

void RemoveSelf::update(float) {
    if (Node* node = target()) node->removeFromParent();
}

}  // namespace engine
