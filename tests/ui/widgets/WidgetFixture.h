// A running headless scene for the widgets, with fingers, a screen host that holds the
// manager's information and a server clock, and a sound player that remembers what it plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/controls/ControlsFixture.h"
#include "engine/core/Dictionary.h"
#include "engine/io/Audio.h"
#include "ui/page/ScreenHost.h"

namespace testing_widgets {

// Keeps the parent's parameterless setup: a test puts its own dictionary in `manager` and moves
// `now` itself, since nothing here advances the clock while frames run. Counts worked out from
// `now` therefore stay exact: an end time of `now + 90` leaves 90 seconds however many frames went
// before.
class FakeHost : public ui::ScreenHost {
  public:
    const engine::Dictionary* managerInfo() override { return manager.get(); }
    int64_t serverTime() override { return now; }
    void playerLinkTapped(engine::Control*) override { ++playerTaps; }

    engine::Ref<engine::Dictionary> manager;
    int64_t now = 1'700'000'000;
    int playerTaps = 0;
};

class RecordingAudio final : public engine::Audio {
  public:
    explicit RecordingAudio(std::vector<std::string>& played) : played_(played) {}
    // The name is copied because a view may not outlive the call. Every effect gets the same id,
    // 1, so a test tells effects apart by name and order, not by id.
    int playEffect(std::string_view name, bool) override {
        played_.emplace_back(name);
        return 1;
    }
    void playMusic(std::string_view, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void stopEffect(int) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}

  protected:
    void applyMusicVolume(float) override {}
    void applyEffectsVolume(float) override {}

  private:
    std::vector<std::string>& played_;
};

class WidgetFixture : public testing_controls::ControlsFixture {
  protected:
    // The host is installed by address and the audio writes into `played`, both members of the
    // fixture, so TearDown must uninstall the two before the fixture goes.
    void SetUp() override {
        ControlsFixture::SetUp();
        ui::ScreenHost::install(&host);
        engine::installAudio(std::make_unique<RecordingAudio>(played));
    }
    void TearDown() override {
        engine::installAudio(nullptr);
        ui::ScreenHost::install(nullptr);
        ControlsFixture::TearDown();
    }
    // Game time: whole frames of 1/60 s.
    void seconds(float span) { frames(static_cast<int>(span * 60 + 0.5f)); }

    FakeHost host;
    std::vector<std::string> played;
};

}  // namespace testing_widgets
