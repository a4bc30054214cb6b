/*
 * Steps timers and actions once a tick, grouped in one entry for each target. The map entries_
 * finds an entry by the target's address, while order_ keeps the order of stepping; both share
 * ownership of it. Targets are held weakly, so a schedule does not keep one alive. Timer calls and
 * actions may add, cancel or clear schedules in the middle of a tick, so the stepping loops walk
 * copies and check again before each step. Entries that are empty or have lost their target are
 * dropped after the tick.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Action.h"

namespace engine {

struct Scheduler::Timer {
    ScheduleKey key;
    std::function<void(float)> call;
    float interval, delay;
    // Calls after the first one: 0 calls once, 2 calls three times.
    unsigned repeat;
    float elapsed = 0;
    unsigned calls = 0;
    // Tells a tick that still holds this timer in its copied list to pass over it.
    bool cancelled = false;
};

struct Scheduler::Entry {
    // The plain address stays usable as the map key after the weak reference has gone null.
    const Object* key = nullptr;
    WeakRef<Object> target;
    bool paused = false;
    bool dead = false;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<Ref<Action>> actions;
    bool empty() const { return timers.empty() && actions.empty(); }
};

Scheduler::~Scheduler() {
    clear();
}

// An entry whose target is gone is forgotten here, as its address may come again.
Scheduler::Entry* Scheduler::find(const Object* target) const {
    auto found = entries_.find(target);
    if (found == entries_.end()) return nullptr;
    if (!found->second->target) {
        // The copy in order_ outlives the map's, so the mark keeps it from being stepped until it
        // is dropped.
        found->second->dead = true;
        entries_.erase(found);
        return nullptr;
    }
    return found->second.get();
}

Scheduler::Entry& Scheduler::entryFor(Object* target, bool paused) {
    // The paused argument counts only for a new entry; an existing one keeps its own state.
    if (Entry* entry = find(target)) return *entry;
    auto entry = std::make_shared<Entry>();
    entry->key = target;
    entry->target = target;
    entry->paused = paused;
    entries_.emplace(target, entry);
    order_.push_back(entry);
    return *entry;
}

// --- schedules

void Scheduler::schedule(Object* target, const ScheduleKey& key, std::function<void(float)> call,
                         float interval, unsigned repeat, float delay, bool paused) {
    if (!target || !call) return;
    Entry& entry = entryFor(target, paused);
    for (auto& timer : entry.timers)
        if (timer->key == key) timer->cancelled = true;
    // Erasing alone would not reach the copy a running tick walks, hence the cancelled mark set
    // first.
    std::erase_if(entry.timers, [](const auto& timer) { return timer->cancelled; });
    entry.timers.push_back(std::make_shared<Timer>(
        Timer{key, std::move(call), std::max(0.f, interval), std::max(0.f, delay), repeat}));
}

void Scheduler::unschedule(Object* target, const ScheduleKey& key) {
    Entry* entry = find(target);
    if (!entry) return;
    for (auto& timer : entry->timers)
        if (timer->key == key) timer->cancelled = true;
    std::erase_if(entry->timers, [](const auto& timer) { return timer->cancelled; });
}

bool Scheduler::isScheduled(Object* target, const ScheduleKey& key) const {
    const Entry* entry = find(target);
    return entry && std::ranges::any_of(entry->timers, [&](const auto& timer) {
               return timer->key == key && !timer->cancelled;
           });
}

void Scheduler::unscheduleAll(Object* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (auto& timer : entry->timers) timer->cancelled = true;
    entry->timers.clear();
}

// --- actions

void Scheduler::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // Listed before it starts, so code run by the start already finds it. The entry is not touched
    // after that, as the start may change it.
    entryFor(target, paused).actions.emplace_back(action);
    action->startWithTarget(target);
}

void Scheduler::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->target());
    if (!entry) return;
    auto it = std::ranges::find(entry->actions, action, &Ref<Action>::get);
    if (it == entry->actions.end()) return;
    // The list may hold the last reference, so this one keeps the action alive through stop(). It
    // leaves the list first, so that calls made from stop() no longer find it.
    Ref<Action> keep = *it;
    entry->actions.erase(it);
    keep->stop();
}

void Scheduler::removeActionByTag(Node* target, int tag) {
    if (Action* action = actionByTag(target, tag)) removeAction(action);
}

void Scheduler::removeAllActions(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // The list is emptied before the first stop, so an action added by one of the stops goes into
    // the entry's own list and stays.
    auto actions = std::move(entry->actions);
    entry->actions.clear();
    for (auto& action : actions) action->stop();
}

Action* Scheduler::actionByTag(const Node* target, int tag) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const auto& action : entry->actions)
        if (action->tag() == tag) return action;
    return nullptr;
}

std::size_t Scheduler::actionCount(const Node* target) const {
    const Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

// --- pausing

void Scheduler::pauseTarget(Object* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

// --- frames

void Scheduler::tick(float dt) {
    ticking_ = true;
    // Holding shared pointers keeps each entry alive even if a call clears the scheduler; entries
    // added during the tick wait for the next one.
    const auto entries = order_;
    for (const auto& entry : entries) {
        if (entry->paused || entry->dead || !entry->target) continue;
        stepTimers(*entry, dt);
        // A timer call may have paused, cleared or destroyed the target, so the state is tested
        // again.
        if (!entry->paused && !entry->dead && entry->target) stepActions(*entry, dt);
    }
    ticking_ = false;
    dropEmptyEntries();
}

// A timer that is replaced or cancelled during its own call is left to its successor.
void Scheduler::stepTimers(Entry& entry, float dt) {
    const auto timers = entry.timers;
    for (const auto& timer : timers) {
        if (timer->cancelled || entry.paused || !entry.target) continue;
        timer->elapsed += dt;
        // The first call waits for the delay and later ones for the interval. The small slack
        // keeps float rounding from putting a call off by a frame.
        const float due = timer->calls == 0 ? timer->delay : timer->interval;
        if (timer->elapsed + 1e-6f < due) continue;
        const float since = timer->elapsed;
        // Time past the due moment is passed to the call but not carried over: with interval 0.1
        // and frames of 0.06, a later call comes at 0.12, gets 0.12, and counting starts from 0.
        timer->elapsed = 0;
        ++timer->calls;
        const bool last = timer->repeat != kRepeatForever && timer->calls > timer->repeat;
        // Marked before the call, so that isScheduled() is already false inside it and the call
        // may schedule the same key again. The erase below goes by pointer and leaves such a
        // successor alone.
        if (last) timer->cancelled = true;
        timer->call(since);
        if (last) std::erase(entry.timers, timer);
    }
}

void Scheduler::stepActions(Entry& entry, float dt) {
    const auto actions = entry.actions;
    for (const auto& action : actions) {
        if (entry.paused || !entry.target) return;
        // An earlier action in this loop may have removed this one.
        if (!std::ranges::count(entry.actions, action)) continue;
        action->step(dt);
        if (!action->isDone()) continue;
        // The step itself may have removed the action, so it is looked up anew; if it is gone,
        // whoever removed it has seen to its stop.
        auto it = std::ranges::find(entry.actions, action);
        if (it == entry.actions.end()) continue;
        entry.actions.erase(it);
        action->stop();
    }
}

void Scheduler::dropEmptyEntries() {
    std::erase_if(order_, [&](const std::shared_ptr<Entry>& entry) {
        if (!entry->target || entry->dead) entry->dead = true;
        // Dropping an empty entry also forgets its pause; the next schedule or action brings its
        // own paused flag.
        if (!entry->dead && !entry->empty()) return false;
        auto found = entries_.find(entry->key);
        // A new object at the same address may already have its own entry in the map, and that one
        // must stay.
        if (found != entries_.end() && found->second == entry) entries_.erase(found);
        return true;
    });
}

// Everything is marked and taken out of the members before any action is stopped. A running tick
// then passes over the old entries, and whatever a stop schedules goes into fresh lists.
void Scheduler::clear() {
    for (auto& entry : order_) {
        entry->dead = true;
        for (auto& timer : entry->timers) timer->cancelled = true;
    }
    entries_.clear();
    auto entries = std::move(order_);
    order_.clear();
    for (auto& entry : entries) {
        auto actions = std::move(entry->actions);
        for (auto& action : actions) action->stop();
    }
}

}  // namespace engine
