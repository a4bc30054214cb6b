#include "ui/config/ParticleDecoration.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Action.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/Sequence.h"

namespace ui {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr float kLegSeconds = 0.5f;
constexpr float kCircleSeconds = 2.0f;
// Spark size per point of half the control's width, as the effect was tuned for a
// 102-point button.
constexpr float kSizePerHalfWidth = 20.f / 51.f;

// Circles the point where the node first started, a fixed angle per frame (the duration in
// degrees), from the top clockwise; repeating it keeps the first centre.
class CircleAround final : public engine::Action {
  public:
    static Ref<CircleAround> create(float duration, float radius) {
        return Ref<CircleAround>::adopt(new CircleAround(duration, radius));
    }
    void startWithTarget(engine::Node* node) override {
        Action::startWithTarget(node);
        if (started_) return;
        centre_ = node->position();
        step_ = 0;
        started_ = true;
    }
    void update(float) override {
        if (!target()) return;
        step_ = step_ >= 359 ? 0 : step_ + 1;
        const float turns = static_cast<float>(step_) / 180.f;
        const auto angle =
            static_cast<float>(turns * std::numbers::pi * static_cast<double>(duration()));
        target()->setPosition(centre_.x + radius_ * std::sin(angle),
                              centre_.y + radius_ * std::cos(angle));
    }

  private:
    CircleAround(float duration, float radius) : Action(duration), radius_(radius) {}
    Vec2 centre_;
    float radius_;
    int step_ = 0;
    bool started_ = false;
};

Ref<engine::Action> aroundTheEdge(engine::Size size) {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(kLegSeconds, {size.width, 0}),
        engine::MoveBy::create(kLegSeconds, {0, size.height}),
        engine::MoveBy::create(kLegSeconds, {-size.width, 0}),
        engine::MoveBy::create(kLegSeconds, {0, -size.height}),
    }));
}

}  // namespace

Ref<engine::ParticleSun> makeParticleDecoration(engine::Size size, int motion) {
    auto sun = engine::ParticleSun::create("particle/fire.png");
    if (!sun) return nullptr;
    const float halfWidth = size.width * 0.5f;
    sun->setStartSize(halfWidth * kSizePerHalfWidth);
    sun->setEndSize(0);
    sun->setSpeed(0);
    sun->setLife(1.0f);
    sun->setAnchorPoint({0.5f, 0.5f});
    sun->setPosition(size.width / 2, size.height / 2);
    if (motion == static_cast<int>(ParticleMotion::aroundEdge)) {
        sun->setPosition(0, 0);
        sun->runAction(aroundTheEdge(size));
    } else if (motion == static_cast<int>(ParticleMotion::circling)) {
        sun->runAction(
            engine::RepeatForever::create(CircleAround::create(kCircleSeconds, halfWidth)));
    }
    return sun;
}

}  // namespace ui
