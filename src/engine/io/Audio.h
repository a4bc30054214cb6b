// Background music and sound effects, by file name through the resource search paths.
// The host installs a player on a sound device; until then, and wherever no device opens,
// the game plays through a silent one that still keeps the volumes it is given.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Audio {
  public:
    virtual ~Audio() = default;

    // Starts the music, replacing any that plays; a name that does not resolve stops it.
    virtual void playMusic(std::string_view name, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    // Plays an effect; the id names it for stopEffect, 0 when nothing plays.
    virtual int playEffect(std::string_view name, bool loop = false) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;

    // Volumes run from 0 (silent) to 1 (full); values outside are clamped.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

  protected:
    virtual void applyMusicVolume(float volume) = 0;
    virtual void applyEffectsVolume(float volume) = 0;

  private:
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

// Plays nothing: the player without a device.
class SilentAudio final : public Audio {
  public:
    void playMusic(std::string_view, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    int playEffect(std::string_view, bool) override { return 0; }
    void stopEffect(int) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}

  protected:
    void applyMusicVolume(float) override {}
    void applyEffectsVolume(float) override {}
};

// The installed player, or the silent one.
Audio& audio();
// Installs the host's player (null goes back to silence); the volumes carry over.
void installAudio(std::unique_ptr<Audio> player);

}  // namespace engine
