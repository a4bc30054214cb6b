// Runs an action a number of times, or for ever; each run starts the action anew.
#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Counts as one action as long as all its runs together. The inner action is started and stopped
// by this one alone, once for each run.
class Repeat final : public Action {
  public:
    static Ref<Repeat> create(Ref<Action> action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    // The base is initialised before the members, so the duration is read before the action is
    // moved from. The action must not be null, which create() checks.
    Repeat(Ref<Action> action, unsigned times)
        : Action(action->duration() * static_cast<float>(times)),
          action_(std::move(action)),
          times_(times) {}
    Ref<Action> action_;
    unsigned times_;
    unsigned runsDone_ = 0;
};

class RepeatForever final : public Action {
  public:
    static Ref<RepeatForever> create(Ref<Action> action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // The zero duration given to the base must not end it: it goes on until something stops or
    // removes it.
    bool isDone() const override { return false; }

  private:
    explicit RepeatForever(Ref<Action> action) : Action(0), action_(std::move(action)) {}
    Ref<Action> action_;
};

}  // namespace engine
