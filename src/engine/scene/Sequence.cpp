/*
 * Runs several actions as one, either back to back or side by side. Both kinds fix their duration
 * from their parts at creation; update then turns overall progress into seconds, and those into
 * the progress of each part. The composite itself starts its parts, brings them to 1 and stops
 * them. A part's update may end the whole, so target() is checked again before each part.
 */
#include "engine/scene/Sequence.h"

#include <algorithm>

namespace engine {

namespace {
// Null parts are dropped here because the duration sums and the updates dereference every part
// without a check.
std::vector<Ref<Action>> withoutNulls(std::vector<Ref<Action>> actions) {
    std::erase_if(actions, [](const Ref<Action>& action) { return !action; });
    return actions;
}
float totalOf(const std::vector<Ref<Action>>& actions) {
    float total = 0;
    for (const auto& action : actions) total += action->duration();
    return total;
}
float longestOf(const std::vector<Ref<Action>>& actions) {
    float longest = 0;
    for (const auto& action : actions) longest = std::max(longest, action->duration());
    return longest;
}
}  // namespace

Ref<Sequence> Sequence::create(std::initializer_list<Ref<Action>> actions) {
    return create(std::vector<Ref<Action>>(actions));
}

Ref<Sequence> Sequence::create(std::vector<Ref<Action>> actions) {
    auto kept = withoutNulls(std::move(actions));
    const float duration = totalOf(kept);
    return Ref<Sequence>::adopt(new Sequence(std::move(kept), duration));
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Rewinds to the first part, so the same sequence can be run again.
    current_ = 0;
    currentBegin_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the part under way needs stopping: update has stopped the finished ones, and the later
    // ones were never started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    Action::stop();
}

// Finishes every part whose time has come, then advances the one under way. A part may
// stop the whole sequence (a callback that stops its node's actions): then nothing more.
void Sequence::update(float progress) {
    const float now = progress * duration();
    while (current_ < actions_.size() && target()) {
        Action& part = *actions_[current_];
        if (!currentStarted_) {
            part.startWithTarget(target());
            currentStarted_ = true;
        }
        const float end = currentBegin_ + part.duration();
        // Testing progress as well finishes the last part even when rounding leaves now just short
        // of end. With parts of 1 s and 3 s, progress 0.5 gives now = 2: the first part is
        // finished in this call and the second gets (2 - 1) / 3.
        if (now < end && progress < 1) {
            part.update((now - currentBegin_) / part.duration());
            return;
        }
        part.update(1);
        part.stop();
        currentStarted_ = false;
        currentBegin_ = end;
        ++current_;
    }
}

Ref<Spawn> Spawn::create(std::initializer_list<Ref<Action>> actions) {
    auto kept = withoutNulls(std::vector<Ref<Action>>(actions));
    const float duration = longestOf(kept);
    return Ref<Spawn>::adopt(new Spawn(std::move(kept), duration));
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        finished_[i] = false;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    Action::stop();
}

void Spawn::update(float progress) {
    const float now = progress * duration();
    for (std::size_t i = 0; i < actions_.size() && target(); ++i) {
        if (finished_[i]) continue;
        Action& part = *actions_[i];
        // A part without length is complete at once, which also avoids a division by zero. With
        // parts of 1 s and 4 s, progress 0.5 gives now = 2: the first is capped at 1 and finishes,
        // the second gets 0.5.
        const float local = part.duration() > 0 ? std::min(1.f, now / part.duration()) : 1.f;
        part.update(local);
        if (local < 1) continue;
        part.stop();
        finished_[i] = true;
    }
}

}  // namespace engine
