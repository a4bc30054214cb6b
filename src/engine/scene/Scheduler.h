// Runs the timed callbacks and the actions of the game once a frame, per target.
//
// A target is any engine object (nodes pause theirs while off the scene). Scheduling a key
// that is already scheduled on the target replaces it, also from inside its own call; a
// schedule made during a frame first runs in the next one. A target can be paused and
// resumed as a whole. Targets are held weakly: a target that is gone is skipped and dropped.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // First call after `delay` seconds, then every `interval` seconds (0: every frame),
    // repeat + 1 calls in all (kRepeatForever: until unscheduled).
    void schedule(Object* target, const ScheduleKey& key, std::function<void(float)> call,
                  float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Object* target, const ScheduleKey& key);
    bool isScheduled(Object* target, const ScheduleKey& key) const;
    // Ends the target's schedules (its actions stay).
    void unscheduleAll(Object* target);

    // Actions start on their target at once and step every frame until done.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(Node* target, int tag);
    void removeAllActions(Node* target);
    Action* actionByTag(const Node* target, int tag) const;
    std::size_t actionCount(const Node* target) const;

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    // One frame: every schedule, then every action, of every target that is not paused.
    void tick(float dt);
    // Forgets everything.
    void clear();

  private:
    struct Timer;
    struct Entry;
    Entry* find(const Object* target) const;
    Entry& entryFor(Object* target, bool paused);
    void stepTimers(Entry& entry, float dt);
    void stepActions(Entry& entry, float dt);
    void dropEmptyEntries();

    mutable std::unordered_map<const Object*, std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Entry>> order_;  // targets in the order they first came
    bool ticking_ = false;
};

}  // namespace engine
