/*
 * Checks the engine's outlets to the host: message boxes, the bridge that takes calls to the
 * platform, the callbacks that come back from it, and audio. They are exercised with nothing
 * installed, where calls are logged or stay silent, and with a test's own recorder in place. What
 * is installed is shared by the whole process and outlives the test that set it. So the tests put
 * back the earlier presenter, handlers or default bridge before their local variables go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Audio.h"
#include "engine/io/HostBridge.h"
#include "engine/io/HostCallbacks.h"
#include "engine/io/MessageBox.h"
#include "support/LogCapture.h"

namespace {

using engine::HostCallbacks;

TEST(MessageBox, IsLoggedUntilTheHostShowsIt) {
    {
        // The capture ends with this block, so the second half of the test watches the presenter
        // alone.
        support::LogCapture log;
        engine::showMessageBox("Error", "MODULE_MGR_INSTANCE_PTR->Init() failed.");
        // The message is the first argument and the title the second, while the log line puts the
        // title first. The long text passed second therefore stands before the colon.
        EXPECT_TRUE(log.contains("MODULE_MGR_INSTANCE_PTR->Init() failed.: Error"));
    }
    std::vector<std::string> shown;
    // The presenter writes to a local vector by reference, so the one returned here must be
    // reinstalled before that vector is destroyed.
    auto previous =
        engine::setMessageBoxPresenter([&](std::string_view message, std::string_view title) {
            shown.push_back(std::string(title) + "|" + std::string(message));
        });
    engine::showMessageBox("Error", "title");
    engine::setMessageBoxPresenter(previous);
    EXPECT_EQ(shown, (std::vector<std::string>{"title|Error"}));
}

TEST(HostBridge, TheDefaultBridgeLogsEachCallAndKnowsNoVersion) {
    support::LogCapture log;
    auto& host = engine::hostBridge();
    host.showLoginPanel(true);
    host.setServerId("");
    host.openURL("http://example.com/upgrade");
    EXPECT_TRUE(log.contains("showLoginPanel(1)"));
    // An empty argument still leaves its line, with nothing between the brackets; a bool is logged
    // as a digit, so true gives 1.
    EXPECT_TRUE(log.contains("setServerId()"));
    EXPECT_TRUE(log.contains("openURL(http://example.com/upgrade)"));
    EXPECT_EQ(host.bundleVersion(), "");
    EXPECT_EQ(host.bundleBuildNumber(), "");
}

TEST(HostBridge, AnInstalledBridgeTakesTheCalls) {
    struct Recorder : engine::HostBridge {
        // The engine owns the bridge once it is installed, so the record is kept in the test's own
        // vector, which can still be read after the bridge has been replaced.
        std::vector<std::string>* calls;
        explicit Recorder(std::vector<std::string>* out) : calls(out) {}
        void showLoginPanel(bool autoStart) override {
            calls->push_back(autoStart ? "login 1" : "login 0");
        }
        void logout() override { calls->push_back("logout"); }
        void openURL(std::string_view) override {}
        void showActivitiesPage(std::string_view id) override {
            calls->push_back("activities " + std::string(id));
        }
        void keyBackClicked() override { calls->push_back("back"); }
        void closeSplash() override {}
        void setServerId(std::string_view) override {}
        void setWebURL(std::string_view) override {}
        std::string bundleVersion() override { return "1.2.0"; }
        std::string bundleBuildNumber() override { return "37"; }
    };
    std::vector<std::string> calls;
    engine::installHostBridge(std::make_unique<Recorder>(&calls));
    engine::hostBridge().showLoginPanel(false);
    engine::hostBridge().showActivitiesPage("10086");
    engine::hostBridge().keyBackClicked();
    EXPECT_EQ(engine::hostBridge().bundleVersion(), "1.2.0");
    // Installing null brings the default bridge back, which is why the build number below is empty
    // again and no longer "37".
    engine::installHostBridge(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"login 0", "activities 10086", "back"}));
    EXPECT_EQ(engine::hostBridge().bundleBuildNumber(), "");
}

TEST(HostCallbacks, CallsBeforeTheGameListensAreLoggedAndIgnored) {
    support::LogCapture log;
    HostCallbacks::playerLoginSucceed("12345");
    EXPECT_EQ(HostCallbacks::characterId(), std::nullopt);
    HostCallbacks::backToStartView();
    // Three calls give three lines: characterId logs as well, besides answering with nullopt.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(HostCallbacks, ReachTheInstalledHandlers) {
    std::string user;
    int backs = 0;
    auto previous = HostCallbacks::install({
        .playerLoginSucceed = [&](std::string_view id) { user = id; },
        .characterId = [&]() -> std::optional<std::string> { return user + "_suffix"; },
        .backToStartView = [&] { ++backs; },
    });
    HostCallbacks::playerLoginSucceed("12345");
    // The answer is built from what the login handler stored one line earlier, "12345" plus
    // "_suffix", so it shows that both handlers ran and that the result is passed back.
    EXPECT_EQ(HostCallbacks::characterId(), "12345_suffix");
    HostCallbacks::backToStartView();
    HostCallbacks::install(previous);
    EXPECT_EQ(user, "12345");
    EXPECT_EQ(backs, 1);
}

TEST(Audio, WithoutADeviceTheGameIsSilentButKeepsItsVolumes) {
    auto& player = engine::audio();
    player.playMusic("game_pic/sound/bgm_main_01.mp3", false);
    EXPECT_FALSE(player.isMusicPlaying());
    // 0 is the id given for an effect that did not start.
    EXPECT_EQ(player.playEffect("game_pic/sound/sound_click.mp3"), 0);
    // Volumes are held within 0 to 1: 50 becomes 1.0 and -1 becomes 0.0.
    player.setMusicVolume(50);
    player.setEffectsVolume(-1);
    EXPECT_EQ(player.musicVolume(), 1.0f);
    EXPECT_EQ(player.effectsVolume(), 0.0f);
    engine::installAudio(std::make_unique<engine::SilentAudio>());
    EXPECT_EQ(engine::audio().musicVolume(), 1.0f) << "the volumes carry over to a new player";
    EXPECT_EQ(engine::audio().effectsVolume(), 0.0f);
    // Volumes survive a change of player, so the zero set above would also reach later tests in
    // this process; full effects volume is set again here.
    engine::audio().setEffectsVolume(1);
}

}  // namespace
