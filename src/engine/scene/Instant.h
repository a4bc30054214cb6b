// Short actions for sequences: wait, call back, show, hide, remove the node.
#pragma once

#include <functional>

#include "engine/scene/Action.h"

namespace engine {

class DelayTime final : public Action {
  public:
    static Ref<DelayTime> create(float duration);

  private:
    explicit DelayTime(float duration) : Action(duration) {}
};

// Calls once when reached. The call may stop or remove its own node.
class CallFunc final : public Action {
  public:
    static Ref<CallFunc> create(std::function<void()> call);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  private:
    explicit CallFunc(std::function<void()> call) : Action(0), call_(std::move(call)) {}
    std::function<void()> call_;
    bool called_ = false;
};

class Show final : public Action {
  public:
    static Ref<Show> create(bool visible = true);
    void update(float progress) override;

  private:
    explicit Show(bool visible) : Action(0), visible_(visible) {}
    bool visible_;
};
inline Ref<Show> hideAction() {
    return Show::create(false);
}

// Removes the node from its parent, with clean-up.
class RemoveSelf final : public Action {
  public:
    static Ref<RemoveSelf> create();
    void update(float progress) override;

  private:
    RemoveSelf() : Action(0) {}
};

}  // namespace engine
