/*
 * Builds frame animations and plays them on sprites. An Animation is a list of frames without
 * nulls, and at least one is guaranteed. Animate remembers the sprite's picture when it starts,
 * turns progress into a frame index on each update, and may put the picture back when stopped.
 */
#include "engine/scene/Animation.h"

#include <algorithm>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// Only a pattern with exactly one %d (and no other conversion) is used as a format.
bool isNumberPattern(std::string_view pattern) {
    std::size_t conversions = 0, numbers = 0;
    // The loop ends one short so that i + 1 can be read; a lone % at the very end is therefore not
    // counted, and numbered() copies it as it is.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        if (pattern[i + 1] == '%') {
            ++i;
            continue;
        }
        ++conversions;
        // The d must follow the % directly: "walk%02d.png" counts one conversion but no number,
        // and is refused.
        numbers += pattern[i + 1] == 'd';
    }
    return conversions == 1 && numbers == 1;
}

// The pattern with its %d replaced by the number and each %% by %.
std::string numbered(std::string_view pattern, int number) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        ++i;
        // For number 3, "a%%b%d.png" becomes "a%b3.png".
        out += pattern[i] == 'd' ? std::to_string(number) : std::string(1, pattern[i]);
    }
    return out;
}
}  // namespace

Ref<Animation> Animation::create(std::vector<Ref<Texture>> frames, float delayPerFrame,
                                 bool restoresOriginalFrame) {
    // Dropping null frames also shortens the animation, since its duration is the delay times the
    // frames left.
    std::erase_if(frames, [](const Ref<Texture>& frame) { return !frame; });
    if (frames.empty()) return nullptr;
    return Ref<Animation>::adopt(
        new Animation(std::move(frames), std::max(0.f, delayPerFrame), restoresOriginalFrame));
}

Ref<Animation> Animation::createFromNumberedFiles(std::string_view pattern, int first, int last,
                                                  float delayPerFrame, bool restoresOriginalFrame) {
    if (!isNumberPattern(pattern)) return nullptr;
    std::vector<Ref<Texture>> frames;
    auto& cache = Director::instance().textureCache();
    for (int n = first; n <= last; ++n) frames.emplace_back(cache.addImage(numbered(pattern, n)));
    return create(std::move(frames), delayPerFrame, restoresOriginalFrame);
}

Ref<Animate> Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return Ref<Animate>::adopt(new Animate(animation));
}

void Animate::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = -1;
    if (!sprite_) return;
    originalTexture_ = sprite_->texture();
    originalRect_ = sprite_->textureRect();
}

void Animate::update(float progress) {
    if (!sprite_ || !target()) return;
    const auto& frames = animation_->frames();
    const int count = static_cast<int>(frames.size());
    // With 4 frames, progress 0.5 gives index 2; progress 1 gives 4, which the clamp turns into
    // the last frame, 3.
    const int index = std::min(count - 1, static_cast<int>(progress * static_cast<float>(count)));
    if (index == shown_) return;
    shown_ = index;
    sprite_->setDisplayTexture(frames[static_cast<std::size_t>(index)]);
}

void Animate::stop() {
    // The base stop clears the target, so the picture must be restored before it. Clearing sprite_
    // makes a second stop harmless.
    if (sprite_ && target() && animation_->restoresOriginalFrame()) {
        sprite_->setTexture(originalTexture_);
        sprite_->setTextureRect(originalRect_);
    }
    sprite_ = nullptr;
    Action::stop();
}

}  // namespace engine
