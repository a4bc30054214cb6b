// Moves a node round a circle about the point where it stood when the action first started,
// as the highlight that circles a control does. The motion advances a fixed angle per frame:
// the duration is both the length of one run and the degrees advanced per tick, so repeating
// the action for ever keeps circling from where it was, without a jump.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Geometry.h"

namespace ui {

class RunCircleAction final : public engine::Action {
  public:
    static engine::Ref<RunCircleAction> create(float duration, float radius);

    // Only the first start takes the centre; later starts (each run of a repeat) keep it.
    void startWithTarget(engine::Node* target) override;
    // The progress is not used: every tick is one step round the circle.
    void update(float progress) override;

    engine::Vec2 centre() const { return centre_; }
    float radius() const { return radius_; }

  private:
    static constexpr int kStepsPerTurn = 360;
    RunCircleAction(float duration, float radius) : Action(duration), radius_(radius) {}

    engine::Vec2 centre_;
    float radius_;
    int step_ = 0;
    bool started_ = false;
};

}  // namespace ui
