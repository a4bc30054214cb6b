#include "engine/scene/ParticleSun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Drawing.h"

namespace engine {

namespace {
constexpr float kSpread = 0.5f;  // share of a value that varies at random either way
constexpr Color3B kSunColor{0xF5, 0x87, 0x2B};
// The frames' time is a sum of float steps: this close under a step's moment is on it.
constexpr double kOnTheStep = 1e-3;

float varied(float value) {
    return value * (1 + kSpread * static_cast<float>(randomUnit() * 2 - 1));
}
}  // namespace

Ref<ParticleSun> ParticleSun::create(std::string_view texture, int totalParticles) {
    auto sun = Ref<ParticleSun>::adopt(new ParticleSun());
    if (!sun->init()) return nullptr;
    sun->texture_ = Director::instance().textureCache().addImage(texture);
    sun->capacity_ = static_cast<std::size_t>(std::max(1, totalParticles));
    sun->particles_.reserve(sun->capacity_);
    sun->setAnchorPoint({0.5f, 0.5f});
    sun->setColor(kSunColor);
    return sun;
}

void ParticleSun::setLife(float seconds) {
    life_ = std::max(0.01f, seconds);
}

void ParticleSun::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Emits at the rate that keeps the pool full over one life, and ages what is there. Every
// sun steps in the same frames, those in which the frames' time reaches a whole multiple of
// the step, as the countdowns tick on its whole seconds: a screen of several suns and
// countdowns redraws once for them all and not once for each.
void ParticleSun::update(float frame) {
    pending_ += frame;
    if (stepInterval_ > 0) {
        const auto step = static_cast<int64_t>(
            std::floor(Director::instance().time() / stepInterval_ + kOnTheStep));
        if (step == step_) return;
        step_ = step;
    }
    const float dt = std::exchange(pending_, 0.f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    elapsed_ += dt;
    if (path_) setPosition(path_(elapsed_));
    owed_ += dt * static_cast<float>(capacity_) / life_;
    const auto due = static_cast<std::size_t>(owed_);
    const std::size_t born = std::min(due, capacity_ - particles_.size());
    owed_ = std::min(owed_ - static_cast<float>(born), 1.f);
    // What was due over the step is born spread over it, each where the emitter was then and
    // as old as it would be now: a step shows what a sun moving every frame would show at
    // that moment, a trail that fades behind it.
    for (std::size_t i = 0; i < born; ++i) {
        const float age = dt * static_cast<float>(born - 1 - i) / static_cast<float>(born);
        emit(path_ ? path_(elapsed_ - age) : position(), age);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    markChanged();
}

void ParticleSun::emit(Vec2 from, float age) {
    const float angle = static_cast<float>(std::numbers::pi / 2) + varied(1) - 1;
    const float speed = varied(speed_);
    const Vec2 velocity{std::cos(angle) * speed, std::sin(angle) * speed};
    const Vec2 at = from + Vec2{varied(1) - 1, varied(1) - 1} * 7 + velocity * age;
    particles_.push_back({at, velocity, age, varied(life_), varied(startSize_), endSize_});
}

// Particles are placed in the parent's space: undo this node's own transform.
void ParticleSun::draw(DrawContext& context, const Affine& toSurface) {
    const Affine toParent = toSurface * nodeToParentTransform().inverted();
    for (const Particle& p : particles_) {
        const float t = p.age / p.life;
        const float size = p.startSize + (p.endSize - p.startSize) * t;
        const auto alpha = static_cast<uint8_t>(opacity() * (1 - t));
        const Rect local{p.position.x - size / 2, p.position.y - size / 2, size, size};
        const Color4B tint = tintOf(color(), alpha);
        if (texture_)
            drawTexture(context, toParent, *texture_, {0, 0, texture_->width(), texture_->height()},
                        local, tint, Blend::Additive);
        else
            drawColor(context, toParent, local, tint);
    }
}

}  // namespace engine
