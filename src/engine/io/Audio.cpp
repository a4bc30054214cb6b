/*
 * Holds the one installed player, silent until replaced, and clamps volumes before storing them
 * and passing them to the player.
 */
#include "engine/io/Audio.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float clampVolume(float volume) {
    // NaN compares false with both bounds, so clamp would let it through.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

std::unique_ptr<Audio>& installed() {
    static std::unique_ptr<Audio> player = std::make_unique<SilentAudio>();
    return player;
}

}  // namespace

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    applyMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    applyEffectsVolume(effectsVolume_);
}

Audio& audio() {
    return *installed();
}

void installAudio(std::unique_ptr<Audio> player) {
    if (!player) player = std::make_unique<SilentAudio>();
    // Read before the old player is destroyed by the move below; the setters also apply the
    // volumes to the new one.
    player->setMusicVolume(installed()->musicVolume());
    player->setEffectsVolume(installed()->effectsVolume());
    installed() = std::move(player);
}

}  // namespace engine
