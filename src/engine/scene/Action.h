// Something a node does over time: moving, scaling, fading, waiting, calling back. All
// timing is linear. An action of duration 0 acts at its first step.
//
// The scheduler starts an action on its node (startWithTarget), steps it once a frame and
// stops it when it is done. A subclass gives `update`, which receives the progress from 0
// to 1, and where needed its own start.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Object {
  public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float progress);
    virtual bool isDone() const;
    // The action that undoes this one, where there is one (null otherwise).
    virtual Ref<Action> reverse() const { return nullptr; }

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

  private:
    float duration_;
    float elapsed_ = 0;
    bool started_ = false;
    Node* target_ = nullptr;
    int tag_ = -1;
};

}  // namespace engine
