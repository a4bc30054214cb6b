// Clicks and types in the real window, on a virtual X display.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include "TestGame.h"
#include "host/desktop/DesktopHost.h"
#include "support/DisplayLibraries.h"

extern char** environ;

namespace {

bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An X server of its own for the test, ended with it.
class VirtualDisplay {
  public:
    bool start() {
        for (int number = 90 + getpid() % 50; number < 200; ++number) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            if (std::filesystem::exists(socket)) continue;
            name_ = ":" + std::to_string(number);
            const char* argv[] = {"Xvfb",        name_.c_str(), "-screen", "0",
                                  "1280x800x24", "-nolisten",   "tcp",     nullptr};
            if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) !=
                0)
                return false;
            for (int tries = 0; tries < 100 && !std::filesystem::exists(socket); ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return std::filesystem::exists(socket);
        }
        return false;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = 0;
    std::string name_;
};

TEST(Window, TheMouseIsTheFingerAndTheKeyboardTypesAndEscapeIsBack) {
    if (!installed("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (package xvfb): window test skipped";
    if (!installed("xdotool")) GTEST_SKIP() << "xdotool is not installed: window test skipped";
    VirtualDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb did not start";
    setenv("DISPLAY", display.name().c_str(), 1);

    testing_host::TestGame game;
    host::DesktopHost desktop;
    std::string error;
    ASSERT_TRUE(desktop.start({}, &game, error)) << error;
    support::pinLoadedLibraries();
    testing_host::Entry entry;
    engine::Director::instance().setTextInput(&entry);

    const std::string xdotool = "DISPLAY=" + display.name() + " xdotool ";
    auto clicks = std::async(std::launch::async, [&] {
        return std::system((xdotool +
                            "search --sync --onlyvisible --name Tipoff "
                            "mousemove --window %1 200 100 click 1 sleep 0.2 "
                            "type --delay 20 ab && " +
                            xdotool + "key Return Escape")
                               .c_str());
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && game.backs == 0) {
        desktop.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(clicks.get(), 0);
    for (int i = 0; i < 10; ++i) desktop.step();
    engine::Director::instance().setTextInput(nullptr);

    ASSERT_EQ(game.pad->began.size(), 1u);
    EXPECT_EQ(game.pad->began[0], (engine::Vec2{200, 540}));
    EXPECT_EQ(game.pad->ended.size(), 1u);
    EXPECT_EQ(entry.typed, "ab");
    EXPECT_TRUE(entry.finished);
    EXPECT_EQ(game.backs, 1);

    // The window is resizable and the surface follows it, the design still fitted inside.
    auto resize = std::async(std::launch::async, [&] {
        return std::system(
            (xdotool + "search --onlyvisible --name Tipoff windowsize --sync %1 480 320").c_str());
    });
    auto& director = engine::Director::instance();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until && director.surfaceSize().width != 480) {
        desktop.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(resize.get(), 0);
    EXPECT_EQ(director.surfaceSize(), (engine::Size{480, 320}));
    EXPECT_FLOAT_EQ(director.contentScale(), 0.5f);
}

}  // namespace
