// Clicks and types in the real window, on a virtual X display. Skips where Xvfb or xdotool
// is missing, and fails for it under CI=true.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

#include "TestGame.h"
#include "host/desktop/DesktopHost.h"
#include "support/RunsInCi.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(Window, TheMouseIsTheFingerAndTheKeyboardTypesAndEscapeIsBack) {
    if (const std::string missing = support::VirtualDisplay::missingTools(); !missing.empty()) {
        ASSERT_FALSE(support::runsInCi()) << support::kMissingInCi << missing;
        GTEST_SKIP() << missing << " not installed (packages xvfb, xdotool): window test skipped";
    }
    support::VirtualDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb did not start";

    testing_host::TestGame game;
    host::DesktopHost desktop;
    std::string error;
    ASSERT_TRUE(desktop.start({}, &game, error)) << error;
    support::pinLoadedLibraries();
    testing_host::Entry entry;
    engine::Director::instance().setTextInput(&entry);

    const std::string xdotool = "DISPLAY=" + display.name() + " xdotool ";
    // Runs the commands while the host takes frames, until they have run and `done` holds;
    // thirty seconds at most on a busy machine: a passing test never sits that out.
    const auto drive = [&](const std::string& commands, const std::function<bool()>& done) {
        auto run = std::async(std::launch::async, [&] { return std::system(commands.c_str()); });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < giveUp &&
               !(run.wait_for(std::chrono::seconds(0)) == std::future_status::ready && done())) {
            desktop.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return run.get();
    };
    // The window is up, placed and focused before the pointer moves to a point of it.
    int frames = 0;
    ASSERT_EQ(drive(xdotool + "search --sync --onlyvisible --name Tipoff windowfocus --sync %1",
                    [&] { return ++frames > 10; }),
              0);
    EXPECT_EQ(drive(xdotool +
                        "search --sync --onlyvisible --name Tipoff "
                        "mousemove --window %1 200 100 click 1 sleep 0.2 "
                        "type --delay 20 ab && " +
                        xdotool + "key Return Escape",
                    [&] { return game.backs > 0; }),
              0);
    for (int i = 0; i < 10; ++i) desktop.step();
    engine::Director::instance().setTextInput(nullptr);

    ASSERT_EQ(game.pad->began.size(), 1u);
    EXPECT_EQ(game.pad->began[0], (engine::Vec2{200, 540}));
    EXPECT_EQ(game.pad->ended.size(), 1u);
    EXPECT_EQ(entry.typed, "ab");
    EXPECT_TRUE(entry.finished);
    EXPECT_EQ(game.backs, 1);

    // The window is resizable and the surface follows it, the design still fitted inside.
    auto& director = engine::Director::instance();
    EXPECT_EQ(drive(xdotool + "search --onlyvisible --name Tipoff windowsize --sync %1 480 320",
                    [&] { return director.surfaceSize().width == 480; }),
              0);
    EXPECT_EQ(director.surfaceSize(), (engine::Size{480, 320}));
    EXPECT_FLOAT_EQ(director.contentScale(), 0.5f);
}

}  // namespace
