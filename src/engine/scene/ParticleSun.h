// The one particle effect the game uses: a glowing sun of additive sparks that rise from
// the emitter and fade. Particles live in the emitter's parent space (relative position
// type), so a moving emitter leaves a short trail.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class ParticleSun final : public Node {
  public:
    // The spark picture through the texture cache; without it the sun draws soft squares.
    static Ref<ParticleSun> create(std::string_view texture, int totalParticles = 120);

    void setStartSize(float size) { startSize_ = size; }
    void setEndSize(float size) { endSize_ = size; }
    void setSpeed(float speed) { speed_ = speed; }
    void setLife(float seconds);
    // The sun moves and its sparks age in steps this far apart (0: every frame), all suns in
    // the same frames. Every step redraws the screen, so a sun that needs no smooth motion
    // saves most of its cost so.
    void setStepInterval(float seconds) { stepInterval_ = seconds; }
    // Where the emitter stands after that many seconds, in its parent's space; none: it
    // stays where it is put.
    void setPath(std::function<Vec2(float)> path) { path_ = std::move(path); }
    float startSize() const { return startSize_; }
    float endSize() const { return endSize_; }
    float speed() const { return speed_; }
    float life() const { return life_; }
    std::size_t particleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawContext& context, const Affine& toSurface) override;

  private:
    struct Particle {
        Vec2 position, velocity;  // in the parent's space
        float age, life, startSize, endSize;
    };
    ParticleSun() = default;
    void emit(Vec2 from, float age);

    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::size_t capacity_ = 0;
    float startSize_ = 38, endSize_ = 0, speed_ = 20, life_ = 1, owed_ = 0;
    float stepInterval_ = 0, pending_ = 0, elapsed_ = 0;
    int64_t step_ = -1;  // the step of the frames' time last taken
    std::function<Vec2(float)> path_;
};

}  // namespace engine
