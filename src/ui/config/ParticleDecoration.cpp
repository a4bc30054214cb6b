#include "ui/config/ParticleDecoration.h"

#include <algorithm>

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
// 102-point button, and no larger than there: a big tile gets no bigger sparks.
constexpr float kSizePerHalfWidth = 20.f / 51.f;
constexpr float kLargestSpark = 20;
// A spark may start half as large again as its size (the sun's spread).
constexpr float kLargestSparkShare = 1.5f;
// Sparks alive at once: enough for a trail over half the way round.
constexpr int kSparks = 60;
// How far from the sun a spark is born (the sun's own scatter), and a point to spare.
constexpr float kBirthScatter = 4;

Ref<engine::Action> aroundTheEdge(engine::Size size) {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(kLegSeconds, {size.width, 0}),
        engine::MoveBy::create(kLegSeconds, {0, size.height}),
        engine::MoveBy::create(kLegSeconds, {-size.width, 0}),
        engine::MoveBy::create(kLegSeconds, {0, -size.height}),
    }));
}

}  // namespace

float sparkSize(engine::Size size) {
    return std::min(size.width * 0.5f * kSizePerHalfWidth, kLargestSpark);
}

// The way the sun runs keeps its largest sparks inside the control: they never spill over
// what lies beside it.
Ref<engine::ParticleSun> makeParticleDecoration(engine::Size size, int motion) {
    auto sun = engine::ParticleSun::create("particle/fire.png", kSparks);
    if (!sun) return nullptr;
    const float spark = sparkSize(size);
    const float inset = std::min(spark * kLargestSparkShare / 2 + kBirthScatter,
                                 std::min(size.width, size.height) / 2);
    sun->setStartSize(spark);
    sun->setEndSize(0);
    sun->setSpeed(0);
    sun->setLife(1.0f);
    sun->setAnchorPoint({0.5f, 0.5f});
    sun->setPosition(size.width / 2, size.height / 2);
    if (motion == static_cast<int>(ParticleMotion::aroundEdge)) {
        sun->setPosition(inset, inset);
        sun->runAction(aroundTheEdge({size.width - 2 * inset, size.height - 2 * inset}));
    } else if (motion == static_cast<int>(ParticleMotion::circling)) {
        const float radius = std::min(size.width, size.height) / 2 - inset;
        sun->runAction(
            engine::RepeatForever::create(RunCircleAction::create(kCircleSeconds, radius)));
    }
    return sun;
}

}  // namespace ui
