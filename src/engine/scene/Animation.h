// Frame animations: pictures shown one after another on a sprite, each for the same delay.
// `Animation` holds the frames and can be cached and replayed; `Animate` is the action
// that plays one on a sprite and, when asked, gives the sprite back its own picture at
// the end.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Texture.h"

namespace engine {

class Sprite;

class Animation final : public Object {
  public:
    static Ref<Animation> create(std::vector<Ref<Texture>> frames, float delayPerFrame,
                                 bool restoresOriginalFrame = true);
    // Numbered picture files: a printf pattern with one %d, from `first` to `last`. Missing
    // pictures are left out; with none at all the result is null.
    static Ref<Animation> createFromNumberedFiles(std::string_view pattern, int first, int last,
                                                  float delayPerFrame,
                                                  bool restoresOriginalFrame = true);

    const std::vector<Ref<Texture>>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    float duration() const { return delay_ * static_cast<float>(frames_.size()); }
    bool restoresOriginalFrame() const { return restores_; }

  private:
    Animation(std::vector<Ref<Texture>> frames, float delay, bool restores)
        : frames_(std::move(frames)), delay_(delay), restores_(restores) {}
    std::vector<Ref<Texture>> frames_;
    float delay_;
    bool restores_;
};

// Plays on a Sprite; on any other node it does nothing.
class Animate final : public Action {
  public:
    static Ref<Animate> create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

  private:
    explicit Animate(Animation* animation) : Action(animation->duration()), animation_(animation) {}
    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    Ref<Texture> originalTexture_;
    Rect originalRect_;
    int shown_ = -1;
};

}  // namespace engine
