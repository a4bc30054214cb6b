/*
 * Runs the driver against a whole desktop host and a small game that records what reaches it. A
 * command line goes through the driver to the director, the touch dispatcher or the backend, and
 * the test compares the JSON answer with the game's record. The surface is twice the design size,
 * so any mix-up of pixels and points shows in the numbers. The host must have started before a
 * driver can be made from its backend.
 */
#include "host/desktop/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "TestGame.h"
#include "engine/sdl/SdlBackend.h"
#include "host/desktop/DesktopHost.h"
#include "support/TempDir.h"

namespace {

using testing_host::TestGame;

class Driving : public ::testing::Test {
  protected:
    void SetUp() override {
        host::HostSettings settings;
        settings.headless = true;
        settings.width = 1920;  // twice the design size: pixels are not points
        settings.height = 1280;
        std::string error;
        ASSERT_TRUE(desktop.start(settings, &game, error)) << error;
        driver = std::make_unique<host::Driver>(desktop.backend());
    }
    std::string send(std::string_view line) {
        bool quit = false;
        return driver->handle(line, quit);
    }

    // The order of these members matters. They are destroyed from last to first, so the driver
    // goes before the host whose backend it was given, and the host before the game.
    TestGame game;
    host::DesktopHost desktop;
    std::unique_ptr<host::Driver> driver;
};

TEST_F(Driving, TapsGoThroughTheTouchDispatchInSurfacePixelsFromTheTopLeft) {
    EXPECT_EQ(send("tap 200 80"), R"({"ok":true})");
    ASSERT_EQ(game.pad->began.size(), 1u);
    // Commands count y down from the top in pixels, the game counts it up in points: x is 200 / 2
    // = 100 and y is (1280 - 80) / 2 = 600.
    EXPECT_EQ(game.pad->began[0], (engine::Vec2{100, 600}));
    EXPECT_EQ(send("drag 0 1280 1920 0"), R"({"ok":true})");
    // The drag ends at the top right corner, pixel (1920, 0), which is point (960, 640).
    EXPECT_EQ(game.pad->ended.back(), (engine::Vec2{960, 640}));
    EXPECT_TRUE(game.pad->cancelled.empty());
}

TEST_F(Driving, ACancelledDragEndsWithoutALift) {
    EXPECT_EQ(send("cancel 0 1280 1920 640"), R"({"ok":true})");
    ASSERT_EQ(game.pad->began.size(), 1u);
    EXPECT_EQ(game.pad->moved.back(), (engine::Vec2{960, 320}));
    // The cancel carries the last position, (1280 - 640) / 2 = 320 for y, and the dispatcher must
    // be left holding no touch.
    EXPECT_EQ(game.pad->cancelled, (std::vector{engine::Vec2{960, 320}}));
    EXPECT_TRUE(game.pad->ended.empty());
    EXPECT_FALSE(engine::Director::instance().touchDispatcher().hasTouches());
}

TEST_F(Driving, TreeListsTheVisibleNodesInDrawingOrderWithWhatTheyReport) {
    const std::string tree = send("tree");
    EXPECT_EQ(
        tree.rfind(R"({"ok":true,"nodes":[{"class":"Scene","tag":0,"box":[0,0,1920,1280]})", 0), 0u)
        << tree;
    // The game adds the label before the button, so finding the button first shows that the list
    // follows z and not the order of adding.
    const auto pad = tree.find(R"("class":"Pad")");
    const auto button = tree.find(R"("class":"BoundButton","tag":5)");
    const auto label = tree.find(R"("class":"Label","tag":7)");
    ASSERT_NE(label, std::string::npos) << tree;
    EXPECT_LT(pad, button);
    EXPECT_LT(button, label) << "z 1 draws before z 2";
    EXPECT_NE(tree.find(R"("text":"竞技场")"), std::string::npos);
    EXPECT_NE(tree.find(R"("name":"challenge","selector":"openRulePanel","enabled":false)"),
              std::string::npos);
    EXPECT_EQ(tree.find("不可见"), std::string::npos) << "hidden subtrees are left out";
}

TEST_F(Driving, BackTypeWaitShotAndBadCommands) {
    EXPECT_EQ(send("back"), R"({"ok":true})");
    EXPECT_EQ(game.backs, 1);
    EXPECT_EQ(send("type 你好"), R"({"ok":false,"error":"no text entry is open"})");
    testing_host::Entry entry;
    // The entry is a local, so it is taken off the director again once the typing is done.
    engine::Director::instance().setTextInput(&entry);
    EXPECT_EQ(send("type 你好"), R"({"ok":true})");
    engine::Director::instance().setTextInput(nullptr);
    EXPECT_EQ(entry.typed, "你好");
    EXPECT_TRUE(entry.finished);

    const auto frames = engine::Director::instance().frameCount();
    // At 60 frames a second, 1.5 seconds make 90 frames, and the director's own counter has to
    // agree with the answer.
    EXPECT_EQ(send("wait 1.5"), R"({"ok":true,"frames":90})");
    EXPECT_EQ(engine::Director::instance().frameCount(), frames + 90);
    // These cover missing, extra and unreadable numbers, a wait that is far too long, an unknown
    // command and an empty line. Each gets an error answer.
    for (const char* bad : {"wait", "wait x", "wait 1e9", "tap 1", "tap 1 2 3", "drag 1 2 3",
                            "cancel 1 2", "fly", ""})
        EXPECT_EQ(send(bad).rfind(R"({"ok":false,"error":)", 0), 0u) << bad;

    const support::TempDir folder;  // a folder of this run's own: runs side by side share no file
    const std::string file = folder.file("driver-shot.png");
    EXPECT_EQ(send("shot " + file), R"({"ok":true})");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    // A picture that cannot be written is an error answer as well.
    EXPECT_EQ(send("shot /no/such/folder/x.png").rfind(R"({"ok":false)", 0), 0u);
}

TEST_F(Driving, RunAnswersEachLineUntilQuit) {
    std::istringstream in("wait 0\nquit\ntree\n");
    std::ostringstream out;
    driver->run(in, out);
    // Quit is itself answered before the loop ends, and the tree command after it gets no answer.
    EXPECT_EQ(out.str(), "{\"ok\":true,\"frames\":0}\n{\"ok\":true}\n");
}

}  // namespace
