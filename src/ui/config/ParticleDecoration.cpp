#include "ui/config/ParticleDecoration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

using engine::Ref;

// A lap in four steps: a side of the box, or a quarter of the circle, a step.
constexpr float kLegSeconds = 1.0f;
constexpr float kCircleSeconds = 4.0f;
// Spark size per point of half the control's width, as the effect was tuned for a
// 102-point button, and no larger than there: a big tile gets no bigger sparks.
constexpr float kSizePerHalfWidth = 20.f / 51.f;
constexpr float kLargestSpark = 20;
// A spark may start half as large again as its size (the sun's spread).
constexpr float kLargestSparkShare = 1.5f;
// Sparks alive at once: enough for a trail along a side.
constexpr int kSparks = 24;
// The light moves in steps, one a second, in the frames where the countdowns tick: each step
// draws its cell again, which a light moving every frame would make the most costly thing
// the game does. A step shows the trail the light left over the second behind it.
constexpr float kStepSeconds = 1.0f;
// How far from the sun a spark is born (the sun's own scatter), and a point to spare.
constexpr float kBirthScatter = 4;

// Round the box from its corner (x, y), anticlockwise, a side in each leg's time.
engine::Vec2 roundTheBox(engine::Vec2 corner, engine::Size box, float seconds) {
    const float legs = std::fmod(seconds / kLegSeconds, 4.f), along = legs - std::floor(legs);
    switch (static_cast<int>(legs)) {
        case 0:
            return {corner.x + box.width * along, corner.y};
        case 1:
            return {corner.x + box.width, corner.y + box.height * along};
        case 2:
            return {corner.x + box.width * (1 - along), corner.y + box.height};
        default:
            return {corner.x, corner.y + box.height * (1 - along)};
    }
}

// Round the centre, clockwise from the top, once in the circle's time.
engine::Vec2 roundTheCentre(engine::Vec2 centre, float radius, float seconds) {
    const float angle = 2 * std::numbers::pi_v<float> * seconds / kCircleSeconds;
    return {centre.x + radius * std::sin(angle), centre.y + radius * std::cos(angle)};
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
    sun->setStepInterval(kStepSeconds);
    if (motion == static_cast<int>(ParticleMotion::aroundEdge)) {
        const engine::Vec2 corner{inset, inset};
        const engine::Size box{size.width - 2 * inset, size.height - 2 * inset};
        sun->setPosition(corner);
        sun->setPath([corner, box](float t) { return roundTheBox(corner, box, t); });
    } else if (motion == static_cast<int>(ParticleMotion::circling)) {
        const engine::Vec2 centre{size.width / 2, size.height / 2};
        const float radius = std::min(size.width, size.height) / 2 - inset;
        sun->setPath([centre, radius](float t) { return roundTheCentre(centre, radius, t); });
        sun->setPosition(roundTheCentre(centre, radius, 0));
    }
    return sun;
}

}  // namespace ui
