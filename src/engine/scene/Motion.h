// Actions that move and scale a node, linearly.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Geometry.h"

namespace engine {

class MoveBy : public Action {
  public:
    static Ref<MoveBy> create(float duration, Vec2 offset);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ref<Action> reverse() const override;

  protected:
    MoveBy(float duration, Vec2 offset) : Action(duration), offset_(offset) {}
    Vec2 offset_;
    Vec2 start_, last_;
};

// Moves to a point; the way there is taken from where the node stands when it starts.
class MoveTo final : public MoveBy {
  public:
    static Ref<MoveTo> create(float duration, Vec2 end);
    void startWithTarget(Node* target) override;

  private:
    MoveTo(float duration, Vec2 end) : MoveBy(duration, {}), end_(end) {}
    Vec2 end_;
};

class ScaleTo final : public Action {
  public:
    static Ref<ScaleTo> create(float duration, float scale) {
        return create(duration, scale, scale);
    }
    static Ref<ScaleTo> create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

  private:
    ScaleTo(float duration, Vec2 end) : Action(duration), end_(end) {}
    Vec2 start_, end_;
};

}  // namespace engine
