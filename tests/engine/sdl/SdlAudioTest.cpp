/*
 * Checks the SDL audio player against real files: a generated tone and a file that is no sound,
 * both written to a temporary directory that serves as the resource root during each test. The
 * driver is chosen through the environment before the player opens, so the tests need no sound
 * hardware. One driver name gives a working player, an unknown one the silent fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/io/ResourceLocator.h"
#include "engine/sdl/SdlAudio.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::ResourceLocator;

// Appends the lowest bytes of value, least significant first: 0x0102 in two bytes gives 02 01.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Two seconds of a quiet 440 Hz tone as 16-bit mono PCM.
std::string toneWave() {
    constexpr uint32_t rate = 22050, samples = rate * 2;
    std::string data;
    // A step of 0.125 radians at 22050 samples a second is 22050 * 0.125 / 2π, about 439 Hz.
    // Negative samples pass through uint16_t so that their two's complement bits are kept.
    for (uint32_t i = 0; i < samples; ++i)
        putLittleEndian(data,
                        static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.125))), 2);
    std::string wave = "RIFF";
    // The RIFF size counts what follows it: 4 for WAVE, 8 + 16 for the format chunk, 8 for the
    // data chunk's header, which makes 36, then the samples.
    putLittleEndian(wave, 36 + static_cast<uint32_t>(data.size()), 4);
    wave += "WAVEfmt ";
    // Two 16-bit fields share a word, the first in the low half: PCM with one channel, then two
    // bytes a frame with 16 bits a sample.
    for (uint32_t field : {16u, 1u | (1u << 16), rate, rate * 2, 2u | (16u << 16)})
        putLittleEndian(wave, field, 4);
    wave += "data";
    putLittleEndian(wave, static_cast<uint32_t>(data.size()), 4);
    return wave + data;
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The locator is shared by the whole process, so the old root is kept before it is
        // replaced and put back in TearDown.
        savedRoot_ = ResourceLocator::shared().root();
        dir.write("game_pic/sound/tone.wav", toneWave());
        dir.write("game_pic/sound/noise.mp3", "this is no sound");
        ResourceLocator::shared().setRoot(dir.path());
    }
    void TearDown() override { ResourceLocator::shared().setRoot(savedRoot_); }

    // The variable must be set before open(), as SDL reads it when its audio starts. It stays set
    // after the test, so each test here names its own driver.
    static std::unique_ptr<engine::Audio> openWithDriver(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        return engine::SdlAudio::open();
    }

    support::TempDir dir;

  private:
    std::string savedRoot_;
};

TEST_F(SdlAudioTest, PlaysMusicAndEffectsOnADevice) {
    auto player = openWithDriver("dummy");
    // open() can also answer a SilentAudio, on which the checks below would mean nothing.
    ASSERT_NE(dynamic_cast<engine::SdlAudio*>(player.get()), nullptr);
    player->playMusic("game_pic/sound/tone.wav", true);
    EXPECT_TRUE(player->isMusicPlaying());
    player->pauseMusic();
    EXPECT_FALSE(player->isMusicPlaying());
    player->resumeMusic();
    EXPECT_TRUE(player->isMusicPlaying());

    const int effect = player->playEffect("game_pic/sound/tone.wav", false);
    EXPECT_GT(effect, 0);
    EXPECT_GT(player->playEffect("game_pic/sound/tone.wav", false), 0)
        << "the cached effect plays again";
    player->setEffectsVolume(0.5f);
    player->pauseAllEffects();
    player->resumeAllEffects();
    player->stopEffect(effect);
    player->stopAllEffects();
    player->stopMusic();
    EXPECT_FALSE(player->isMusicPlaying());
}

TEST_F(SdlAudioTest, MissingUnsafeAndBrokenFilesPlayNothing) {
    auto player = openWithDriver("dummy");
    support::LogCapture log;
    // A good track has to be playing first, or the check after the missing one would hold without
    // anything being stopped.
    player->playMusic("game_pic/sound/tone.wav", true);
    player->playMusic("game_pic/sound/none.mp3", true);
    EXPECT_FALSE(player->isMusicPlaying()) << "a missing track stops the old one";
    player->playMusic("game_pic/sound/noise.mp3", false);
    EXPECT_FALSE(player->isMusicPlaying());
    EXPECT_EQ(player->playEffect("../../etc/passwd", false), 0);
    EXPECT_EQ(player->playEffect("/etc/passwd", false), 0);
    EXPECT_EQ(player->playEffect("game_pic/sound/noise.mp3", false), 0);
    // 0 is what a refused effect returned above, so stopping it must be harmless, as must an id
    // that was not handed out here.
    player->stopEffect(0);
    player->stopEffect(9999);
    EXPECT_TRUE(log.contains("noise.mp3"));
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameIsSilent) {
    // The capture starts before the player opens, because the message is logged during open().
    support::LogCapture log;
    auto player = openWithDriver("no-such-driver");
    EXPECT_NE(dynamic_cast<engine::SilentAudio*>(player.get()), nullptr);
    EXPECT_TRUE(log.contains("no sound device"));
    player->playMusic("game_pic/sound/tone.wav", true);
    EXPECT_FALSE(player->isMusicPlaying());
}

}  // namespace
