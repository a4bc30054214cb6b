/*
 * Drives real controls through the driver's text commands on a headless backend. Each test puts a
 * control in the scene, sends a command line and checks both the JSON answer and what the control
 * did. Typing reaches an edit box through the director's current text input, so a box must be
 * opened before text can be sent to it. The finished text comes back through the delegate.
 */
#include <gtest/gtest.h>

#include "engine/controls/EditBox.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "host/desktop/Driver.h"

namespace {

using namespace engine;

// Plays two parts at once: it resolves the handler names of a layout, and as an edit box delegate
// it keeps the text handed over at the end of typing.
class Handlers : public Object, public SelectorResolver, public EditBoxDelegate {
  public:
    ControlHandler resolveControlSelector(Object*, std::string_view name) override {
        // Any other name gets an empty handler.
        return name == "challenge" ? ControlHandler(this, &Handlers::challenge) : ControlHandler();
    }
    void challenge(Control*) {}
    void editBoxReturn(EditBox* box) override { returned = box->text(); }
    std::string returned;
};

class DriverControlsTest : public ::testing::Test {
  protected:
    // The backend is handed to the director before the scene runs, and the surface equals the 960
    // by 640 design size, so the boxes in the tree read the same as layout coordinates.
    void SetUp() override {
        backend = SdlBackend::createHeadless(960, 640);
        ASSERT_TRUE(backend);
        Director::instance().setBackend(backend.get());
        Director::instance().setSurfaceSize(960, 640);
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }
    // The director is given a plain pointer to the backend, so it is ended and the pointer cleared
    // while the fixture still owns the backend.
    void TearDown() override {
        scene = nullptr;
        Director::instance().end();
        Director::instance().setBackend(nullptr);
    }
    std::string command(std::string_view line) {
        bool quit = false;
        // A new driver is made for every line. An open edit box is therefore remembered by the
        // director, not by the driver.
        return host::Driver(*backend).handle(line, quit);
    }

    std::unique_ptr<SdlBackend> backend;
    Ref<Scene> scene;
    Ref<Handlers> handlers = make<Handlers>();
};

TEST_F(DriverControlsTest, TreeTellsLayoutNameSelectorAndEnabled) {
    LayoutReader reader;
    // The resolver must be set before reading, because the name in on-tap is looked up while the
    // layout is read.
    reader.setSelectorResolver(handlers.get());
    auto root = reader.readNodeGraphFromText(R"(<Layer>
  <Button name="challengeButton" title="挑战" on-tap="challenge" enabled="false" at="480 320"/>
</Layer>)",
                                             "arena.xml");
    ASSERT_TRUE(root);
    scene->addChild(root);
    const std::string tree = command("tree");
    EXPECT_NE(tree.find(R"("class":"Layer","tag":0,"box":[0,0,960,640],"layout":"arena.xml")"),
              std::string::npos)
        << tree;
    // The button reports the selector name from the layout, and being disabled does not keep it
    // out of the tree.
    EXPECT_NE(
        tree.find(
            R"("text":"挑战","name":"challengeButton","selector":"challenge","enabled":false)"),
        std::string::npos)
        << tree;
}

TEST_F(DriverControlsTest, TypeFillsTheOpenEditBoxAndPressesReturn) {
    auto box = EditBox::create({240, 48}, nullptr);
    box->setDelegate(handlers.get());
    box->setPosition({480, 320});
    scene->addChild(box);
    // The box is in the scene but not open, so there is nothing to type into and the command
    // fails.
    EXPECT_NE(command("type 青岚").find("\"ok\":false"), std::string::npos);
    box->openKeyboard();
    // The type command also finishes the entry: the delegate has the text and the director has no
    // text input left.
    EXPECT_EQ(command("type 青岚飞鹤"), R"({"ok":true})");
    EXPECT_EQ(handlers->returned, "青岚飞鹤");
    EXPECT_EQ(Director::instance().textInput(), nullptr);
}

// The keyboard's text events alone leave the box open; the player's tap off it ends the
// typing and hands the text over.
TEST_F(DriverControlsTest, TextFillsTheOpenEditBoxAndATapElsewhereHandsItOver) {
    auto box = EditBox::create({240, 48}, nullptr);
    box->setDelegate(handlers.get());
    box->setPosition({480, 320});
    scene->addChild(box);
    box->openKeyboard();
    EXPECT_EQ(command("text 银湾海燕"), R"({"ok":true})");
    EXPECT_EQ(box->text(), "银湾海燕");
    // The delegate has heard nothing yet, though the box already shows the text.
    EXPECT_EQ(handlers->returned, "");
    EXPECT_EQ(Director::instance().textInput(), box.get());
    // The point lies well to the left of the box, so this is a tap outside it.
    EXPECT_EQ(command("tap 100 100"), R"({"ok":true})");
    EXPECT_EQ(handlers->returned, "银湾海燕");
    EXPECT_EQ(Director::instance().textInput(), nullptr);
}

}  // namespace
