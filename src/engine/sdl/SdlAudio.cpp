/*
 * Plays one piece of music and up to 16 overlapping effects through SDL_mixer, or hands back a
 * silent player when no device opens. Names are resolved to paths first, and loaded effects are
 * cached by path, while music is loaded anew for each play and freed on stop.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/ResourceLocator.h"

namespace engine {

namespace {

int mixerVolume(float volume) {
    // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<Audio> SdlAudio::open() {
    if (!openDevice()) {
        log("audio: no sound device (%s); the game is silent", SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    Mix_AllocateChannels(channels);
    return std::unique_ptr<Audio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    // Playback halts and the sounds are freed before the mixer closes, since they belong to it.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(std::string_view name, bool loop) {
    // The old music ends first, so a name that cannot be found or loaded leaves silence.
    stopMusic();
    const auto path = resolveResource(name);
    if (!path) return;
    music_ = Mix_LoadMUS(path->c_str());
    if (!music_) {
        log("audio: cannot play %s: %s", path->c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume()));
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::pauseMusic() {
    Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    Mix_ResumeMusic();
}

bool SdlAudio::isMusicPlaying() const {
    // The mixer counts paused music as playing, hence the separate check.
    return music_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

Mix_Chunk* SdlAudio::effect(std::string_view name) {
    const auto path = resolveResource(name);
    if (!path) return nullptr;
    if (auto known = effects_.find(*path); known != effects_.end()) return known->second;
    if (effects_.size() >= maxEffects) dropIdleEffects();
    Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
    if (!chunk) {
        log("audio: cannot play %s: %s", path->c_str(), Mix_GetError());
        return nullptr;
    }
    effects_.emplace(*path, chunk);
    return chunk;
}

// At most 16 channels can hold a chunk, so a full cache of 32 loses at least 16 entries.
void SdlAudio::dropIdleEffects() {
    for (auto entry = effects_.begin(); entry != effects_.end();) {
        bool playing = false;
        // A channel remembers its last chunk after it finishes, so the chunk alone does not prove
        // it is in use.
        for (int channel = 0; channel < channels; ++channel)
            playing |= Mix_Playing(channel) && Mix_GetChunk(channel) == entry->second;
        if (playing) {
            ++entry;
            continue;
        }
        Mix_FreeChunk(entry->second);
        entry = effects_.erase(entry);
    }
}

int SdlAudio::playEffect(std::string_view name, bool loop) {
    Mix_Chunk* chunk = effect(name);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, mixerVolume(effectsVolume()));
    // Ids are channels shifted by one, so 0 can mean that nothing played.
    return channel + 1;
}

void SdlAudio::stopEffect(int id) {
    // The range check also keeps id 0 from becoming channel -1, which would halt every effect.
    if (id > 0 && id <= channels) Mix_HaltChannel(id - 1);
}

void SdlAudio::pauseAllEffects() {
    Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    Mix_Resume(-1);
}

void SdlAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
}

void SdlAudio::applyMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::applyEffectsVolume(float volume) {
    Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine
