/*
 * Repeat turns its own progress over the total time into finished runs of the inner action plus a
 * part of the current one. RepeatForever has no total, so it hands the frame time straight to the
 * inner action.
 */
#include "engine/scene/Repeat.h"

#include <cmath>

namespace engine {

Ref<Repeat> Repeat::create(Ref<Action> action, unsigned times) {
    if (!action) return nullptr;
    return Ref<Repeat>::adopt(new Repeat(std::move(action), times));
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    runsDone_ = 0;
    if (times_ > 0) action_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last run update() has already stopped the inner action, and with zero times it was
    // never started.
    if (runsDone_ < times_) action_->stop();
    Action::stop();
}

void Repeat::update(float progress) {
    const float each = action_->duration();
    const float now = progress * duration();
    // With three runs of 2 s, progress 0.75 is 4.5 s: two runs are due and the third is shown at
    // (4.5 - 4) / 2 = 0.25. At progress 1 the count is taken from times_, so rounding cannot lose
    // the last run; runs of no length also take this way, which avoids dividing by zero.
    const unsigned due = (each > 0 && progress < 1) ? static_cast<unsigned>(now / each) : times_;
    // One long frame can finish several runs, and each still gets its final update(1) and its stop
    // before the next start.
    while (runsDone_ < due && runsDone_ < times_ && target()) {
        action_->update(1);
        action_->stop();
        if (++runsDone_ < times_ && target()) action_->startWithTarget(target());
    }
    if (runsDone_ < times_ && target())
        action_->update((now - static_cast<float>(runsDone_) * each) / each);
}

Ref<RepeatForever> RepeatForever::create(Ref<Action> action) {
    if (!action) return nullptr;
    return Ref<RepeatForever>::adopt(new RepeatForever(std::move(action)));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    action_->stop();
    Action::stop();
}

// A run that ends within the frame starts again at once with the time left over.
void RepeatForever::step(float dt) {
    action_->step(dt);
    if (!action_->isDone() || !target()) return;
    // A run of 1 s that has reached 1.25 s gives 0.25 s to the next. There is one restart a call
    // at most, so a run of no length cannot loop here without end.
    const float left = action_->elapsed() - action_->duration();
    action_->stop();
    action_->startWithTarget(target());
    if (left > 0) action_->step(left);
}

}  // namespace engine
