// The sound device's player: music and effects through SDL_mixer. Opening fails quietly
// where there is no device, and the game then plays through the silent player.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/io/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlAudio final : public Audio {
  public:
    // A player on the default device, or the silent one (with a log line) without one.
    static std::unique_ptr<Audio> open();
    ~SdlAudio() override;

    void playMusic(std::string_view name, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    int playEffect(std::string_view name, bool loop) override;
    void stopEffect(int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;

  protected:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

  private:
    SdlAudio() = default;
    Mix_Chunk* effect(std::string_view name);
    void dropIdleEffects();

    static constexpr int channels = 16;
    static constexpr std::size_t maxEffects = 32;

    _Mix_Music* music_ = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> effects_;
};

}  // namespace engine
