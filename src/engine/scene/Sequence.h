// Actions made of actions: one after another (Sequence) or all at once (Spawn).
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

class Sequence final : public Action {
  public:
    static Ref<Sequence> create(std::initializer_list<Ref<Action>> actions);
    static Ref<Sequence> create(std::vector<Ref<Action>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    Sequence(std::vector<Ref<Action>> actions, float duration)
        : Action(duration), actions_(std::move(actions)) {}
    std::vector<Ref<Action>> actions_;
    // Index of the part under way or next to start; equal to actions_.size() once all are
    // finished.
    std::size_t current_ = 0;
    // Seconds into the sequence at which the current part begins, the sum of the finished parts'
    // durations.
    float currentBegin_ = 0;
    // Set while the current part is between its start and its stop.
    bool currentStarted_ = false;
};

class Spawn final : public Action {
  public:
    static Ref<Spawn> create(std::initializer_list<Ref<Action>> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    Spawn(std::vector<Ref<Action>> actions, float duration)
        : Action(duration), actions_(std::move(actions)), finished_(actions_.size()) {}
    // Has to stay declared before finished_: members are initialised in declaration order, and the
    // constructor sizes finished_ from this one because its parameter has been moved from by then.
    std::vector<Ref<Action>> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
