// The frame animations of the court with their sounds: shot, dunk, block and shock wave.
// Each kind's animation is built on its first use and kept; every play runs it at the
// court's centre and schedules its sound after the kind's delay, and a shock wave also
// shows the picture of its wave number for two seconds.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/match/ReplayListener.h"

namespace game::match {

class CourtAnimations {
  public:
    // Schedules run on the owner, which must outlive this.
    explicit CourtAnimations(engine::Node& owner) : owner_(owner) {}
    ~CourtAnimations();

    void play(Animation kind, int waveNumber, engine::Node* court);
    // The animation of that kind once built, else null.
    engine::Animation* cached(Animation kind) const;
    engine::Sprite* wavePicture() const { return aniSprite_; }
    // The sound a play of the kind schedules.
    static const char* soundOf(Animation kind);
    void removeAnimationImage();

  private:
    engine::Animation* animationOf(Animation kind);
    float scaleFor(engine::Node* court) const;
    void showWave(int waveNumber, engine::Node* court, engine::Vec2 at, float scale);
    void scheduleSound(Animation kind);

    engine::Node& owner_;
    std::array<engine::Ref<engine::Animation>, 4> animations_;  // Ani1 to Ani4
    engine::Ref<engine::Sprite> aniSprite_;
};

}  // namespace game::match
