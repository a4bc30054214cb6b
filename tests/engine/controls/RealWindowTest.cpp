// Clicks and types into a real window: an X server of its own (Xvfb) and xdotool play the
// player's mouse and keyboard. Skips, saying why, where either is missing; fails for it
// under CI=true.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/controls/ControlButton.h"
#include "engine/controls/EditBox.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "support/RunsInCi.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace engine;

constexpr const char* kTitle = "tipoff-controls-test";

class Taps : public Object, public EditBoxDelegate {
  public:
    void tapped(Control*) {
        ++taps;
        returnedBeforeTap = returned;
    }
    void editBoxReturn(EditBox* box) override { returned = box->text(); }
    int taps = 0;
    std::string returned, returnedBeforeTap;
};

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string missing = support::VirtualDisplay::missingTools(); !missing.empty()) {
            ASSERT_FALSE(support::runsInCi()) << support::kMissingInCi << missing;
            GTEST_SKIP() << "needs " << missing << " (packages xvfb and xdotool)";
        }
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
    // Runs xdotool on the test's window (%1) and lets the window take what it did: frames
    // until `done` holds (without it, twenty), for thirty seconds at most on a busy machine:
    // a passing test never sits that out.
    void xdotool(const std::string& commands, const std::function<bool()>& done = nullptr) {
        const std::string line =
            format("xdotool search --sync --name %s %s >/dev/null 2>&1", kTitle, commands.c_str());
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int frame = 0; std::chrono::steady_clock::now() < until; ++frame) {
            if (done ? done() : frame == 20) break;
            window->pumpEvents();
            Director::instance().stepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A button titled so at (200, 320) that counts its taps, and an edit box at (600, 320)
    // that tells the same counter what it hands over.
    Ref<EditBox> buttonAndBox(const char* title, Taps& taps) {
        auto button = ControlButton::create(title, "", 22);
        button->setPreferredSize({160, 52});
        button->setPosition({200, 320});
        button->addTarget(ControlHandler(&taps, &Taps::tapped), ControlEvent::touchUpInside);
        scene->addChild(button);
        auto box = EditBox::create({240, 48}, nullptr);
        box->setPosition({600, 320});
        box->setDelegate(&taps);
        scene->addChild(box);
        return box;
    }
    // Design points (origin bottom left) to window pixels of the 960 x 640 window.
    static std::string at(Vec2 world) {
        return format("%d %d", static_cast<int>(world.x), static_cast<int>(640 - world.y));
    }

    support::VirtualDisplay xvfb;
    std::unique_ptr<SdlWindow> window;
    Ref<Scene> scene;
};

TEST_F(RealWindowTest, AClickPressesAButtonAndTypingFillsTheEditBox) {
    auto taps = make<Taps>();
    Ref<EditBox> box = buttonAndBox("挑战", *taps);
    xdotool("windowfocus --sync %1");

    xdotool("mousemove --window %1 " + at({200, 320}) + " click 1", [&] { return taps->taps > 0; });
    EXPECT_EQ(taps->taps, 1);

    xdotool("mousemove --window %1 " + at({600, 320}) + " click 1",
            [&] { return Director::instance().textInput() == box.get(); });
    ASSERT_EQ(Director::instance().textInput(), box.get());
    xdotool("type --delay 30 'club 7'", [&] { return box->text() == "club 7"; });
    EXPECT_EQ(box->text(), "club 7");
    xdotool("key --delay 30 BackSpace BackSpace", [&] { return box->text() == "club"; });
    EXPECT_EQ(box->text(), "club");
    xdotool("key Return", [&] { return !taps->returned.empty(); });
    EXPECT_EQ(taps->returned, "club");
    EXPECT_EQ(Director::instance().textInput(), nullptr);
}

// No return pressed: the click on the button ends the typing first, and the button acts on
// the text as the return would have handed it over.
TEST_F(RealWindowTest, TextTypedAndThenAButtonClickedCountsBeforeTheButtonActs) {
    auto taps = make<Taps>();
    Ref<EditBox> box = buttonAndBox("发送", *taps);
    xdotool("windowfocus --sync %1");

    xdotool("mousemove --window %1 " + at({600, 320}) + " click 1",
            [&] { return Director::instance().textInput() == box.get(); });
    ASSERT_EQ(Director::instance().textInput(), box.get());
    xdotool("type --delay 30 'club 9'", [&] { return box->text() == "club 9"; });
    xdotool("mousemove --window %1 " + at({200, 320}) + " click 1", [&] { return taps->taps > 0; });
    EXPECT_EQ(taps->taps, 1);
    EXPECT_EQ(taps->returnedBeforeTap, "club 9");
    EXPECT_EQ(Director::instance().textInput(), nullptr);
}

}  // namespace
