// What the shell's tests share: a host bridge and a sound player that record what they are
// asked, and a director run on a headless surface with the built resources.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Audio.h"
#include "engine/io/HostBridge.h"
#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "engine/sdl/SdlBackend.h"

namespace testing_shell {

// Turns a call into one string, the name followed by its argument, so tests can compare whole
// sequences. An empty argument leaves the trailing space, as in "setServerId ".
struct RecordingHost final : engine::HostBridge {
    explicit RecordingHost(std::vector<std::string>& calls) : calls(calls) {}
    void showLoginPanel(bool autoStart) override {
        calls.push_back(std::string("showLoginPanel ") + (autoStart ? "1" : "0"));
    }
    void logout() override { calls.push_back("logout"); }
    void openURL(std::string_view a) override { calls.push_back("openURL " + std::string(a)); }
    void showActivitiesPage(std::string_view id) override {
        calls.push_back("showActivitiesPage " + std::string(id));
    }
    void keyBackClicked() override { calls.push_back("keyBackClicked"); }
    void closeSplash() override { calls.push_back("closeSplash"); }
    void setServerId(std::string_view id) override {
        calls.push_back("setServerId " + std::string(id));
    }
    void setWebURL(std::string_view h) override { calls.push_back("setWebURL " + std::string(h)); }
    // The two version questions return fixed values and are not recorded, so asking them does not
    // disturb an expected list.
    std::string bundleVersion() override { return "1.2"; }
    std::string bundleBuildNumber() override { return "7"; }
    std::vector<std::string>& calls;
};

// Records pausing and resuming and ignores the rest, so music or effects started by a scene add
// nothing to the expected order.
struct RecordingAudio final : engine::Audio {
    explicit RecordingAudio(std::vector<std::string>& calls) : calls(calls) {}
    void playMusic(std::string_view, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override { calls.push_back("pauseMusic"); }
    void resumeMusic() override { calls.push_back("resumeMusic"); }
    bool isMusicPlaying() const override { return false; }
    int playEffect(std::string_view, bool) override { return 0; }
    void stopEffect(int) override {}
    void pauseAllEffects() override { calls.push_back("pauseAllEffects"); }
    void resumeAllEffects() override { calls.push_back("resumeAllEffects"); }
    void stopAllEffects() override {}
    void applyMusicVolume(float) override {}
    void applyEffectsVolume(float) override {}
    std::vector<std::string>& calls;
};

// Owns the recorded lists and the surface, while the engine owns the recorders that write into
// those lists. A derived fixture with its own SetUp must call this one first.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::installHostBridge(std::make_unique<RecordingHost>(hostCalls));
        engine::installAudio(std::make_unique<RecordingAudio>(soundCalls));
        useResources(TIPOFF_RESOURCE_DIR);
        // The director is handed a plain pointer, so the fixture has to keep the backend alive
        // until TearDown takes it away again.
        backend = engine::SdlBackend::createHeadless(960, 640);
        director().setBackend(backend.get());
    }
    // The director ends first, while the recorders and the surface are still there for scenes that
    // use them on their way out. The recorders go next, before the lists they refer to are
    // destroyed with the fixture.
    void TearDown() override {
        director().end();
        director().setBackend(nullptr);
        engine::installHostBridge(nullptr);
        engine::installAudio(nullptr);
        engine::ResourceLocator::shared().clearSearchPaths();
    }
    // May be called again after SetUp to switch to another folder. Old search paths are cleared so
    // that they cannot answer for the new root, and both the locator and the scene resources get
    // the same root. A name that cannot be resolved becomes an empty path.
    static void useResources(const std::string& root) {
        auto& files = engine::ResourceLocator::shared();
        files.clearSearchPaths();
        files.setRoot(root);
        engine::setResourceRoot(root);
        engine::setResourceFinder(
            [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
    }
    static engine::Director& director() { return engine::Director::instance(); }
    // Game time in frames of 1/60 s, without drawing.
    static void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 0.2 s gives 12 frames and 1.0 / 60 gives 1. Each call rounds for itself.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i)
            director().stepFrame(engine::Director::kFrameInterval, false);
    }
    // Compares whole strings, so a call recorded with an argument is found only when the argument
    // is given too.
    int count(const std::string& call) const {
        return static_cast<int>(std::count(hostCalls.begin(), hostCalls.end(), call));
    }

    // The recorders hold references to these lists, so the lists must stay in place until TearDown
    // has removed the recorders.
    std::vector<std::string> hostCalls, soundCalls;
    std::unique_ptr<engine::SdlBackend> backend;
};

}  // namespace testing_shell
