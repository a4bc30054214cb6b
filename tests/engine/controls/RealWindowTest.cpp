// Clicks and types into a real window: an X server of its own (Xvfb) and xdotool play the
// player's mouse and keyboard. Skips, saying why, where either is missing.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/controls/ControlButton.h"
#include "engine/controls/EditBox.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "support/DisplayLibraries.h"

extern char** environ;

namespace {

using namespace engine;

constexpr const char* kTitle = "tipoff-controls-test";

bool onPath(const char* program) {
    return std::system(format("command -v %s >/dev/null 2>&1", program).c_str()) == 0;
}

// An X server for this test alone, on a display number no one else uses.
class Xvfb {
  public:
    bool start() {
        for (int display = 90 + getpid() % 100; display < 400; ++display) {
            if (std::filesystem::exists(format("/tmp/.X11-unix/X%d", display))) continue;
            const std::string name = format(":%d", display);
            char* argv[] = {const_cast<char*>("Xvfb"),        const_cast<char*>(name.c_str()),
                            const_cast<char*>("-screen"),     const_cast<char*>("0"),
                            const_cast<char*>("1280x800x24"), const_cast<char*>("-nolisten"),
                            const_cast<char*>("tcp"),         nullptr};
            if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) != 0) return false;
            for (int wait = 0; wait < 100; ++wait) {
                if (std::filesystem::exists(format("/tmp/.X11-unix/X%d", display))) {
                    setenv("DISPLAY", name.c_str(), 1);
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            stop();
        }
        return false;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    ~Xvfb() { stop(); }

  private:
    pid_t pid_ = 0;
};

class Taps : public Object, public EditBoxDelegate {
  public:
    void tapped(Control*) { ++taps; }
    void editBoxReturn(EditBox* box) override { returned = box->text(); }
    int taps = 0;
    std::string returned;
};

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool"))
            GTEST_SKIP() << "needs Xvfb and xdotool (packages xvfb and xdotool)";
        ASSERT_TRUE(xvfb.start()) << "Xvfb did not start";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string error;
        window = SdlWindow::open(kTitle, 960, 640, error);
        ASSERT_TRUE(window) << error;
        support::pinLoadedLibraries();
        Director::instance().setBackend(&window->backend());
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        Director::instance().end();
        Director::instance().setBackend(nullptr);
        window.reset();
    }
    // Runs xdotool on the test's window (%1) and lets the window take what it did.
    void xdotool(const std::string& commands) {
        const std::string line =
            format("xdotool search --sync --name %s %s >/dev/null 2>&1", kTitle, commands.c_str());
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
        for (int frame = 0; frame < 20; ++frame) {
            window->pumpEvents();
            Director::instance().stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Design points (origin bottom left) to window pixels of the 960 x 640 window.
    static std::string at(Vec2 world) {
        return format("%d %d", static_cast<int>(world.x), static_cast<int>(640 - world.y));
    }

    Xvfb xvfb;
    std::unique_ptr<SdlWindow> window;
    Ref<Scene> scene;
};

TEST_F(RealWindowTest, AClickPressesAButtonAndTypingFillsTheEditBox) {
    auto taps = make<Taps>();
    auto button = ControlButton::create("挑战", "", 22);
    button->setPreferredSize({160, 52});
    button->setPosition({200, 320});
    button->addTarget(ControlHandler(taps.get(), &Taps::tapped), ControlEvent::touchUpInside);
    scene->addChild(button);
    auto box = EditBox::create({240, 48}, nullptr);
    box->setPosition({600, 320});
    box->setDelegate(taps.get());
    scene->addChild(box);
    xdotool("windowfocus --sync %1");

    xdotool("mousemove --window %1 " + at({200, 320}) + " click 1");
    EXPECT_EQ(taps->taps, 1);

    xdotool("mousemove --window %1 " + at({600, 320}) + " click 1");
    ASSERT_EQ(Director::instance().textInput(), box.get());
    xdotool("type --delay 30 'club 7'");
    EXPECT_EQ(box->text(), "club 7");
    xdotool("key --delay 30 BackSpace BackSpace");
    EXPECT_EQ(box->text(), "club");
    xdotool("key Return");
    EXPECT_EQ(taps->returned, "club");
    EXPECT_EQ(Director::instance().textInput(), nullptr);
}

}  // namespace
