#include "ui/config/ParticleDecoration.h"

#include "engine/scene/Action.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/Sequence.h"
#include "ui/widgets/RunCircleAction.h"

namespace ui {

namespace {

using engine::Ref;

constexpr float kLegSeconds = 0.5f;
constexpr float kCircleSeconds = 2.0f;
// Spark size per point of half the control's width, as the effect was tuned for a
// 102-point button.
constexpr float kSizePerHalfWidth = 20.f / 51.f;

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
            engine::RepeatForever::create(RunCircleAction::create(kCircleSeconds, halfWidth)));
    }
    return sun;
}

}  // namespace ui
