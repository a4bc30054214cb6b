/*
 * Sets up the tutorial on top of the hub fixture and gives tests short ways to drive it.
 * Preparation installs the shell as screen host, points resource lookup at a temporary layout
 * folder, captures message boxes, then loads the script and attaches a mask to the scene. Tests
 * open a window from layout text, start the script at a step or feed it a server reply, and frames
 * are run after the last two so that the effects show. The guide is a shared instance, so its
 * state has to be reset after each test.
 */
#include "game/tutorial/TutorialFixture.h"

#include <filesystem>

#include "engine/io/JsonReader.h"
#include "engine/io/MessageBox.h"
#include "engine/io/ResourceLocator.h"
#include "engine/scene/Resources.h"
#include "game/tutorial/GuideTipPanel.h"
#include "support/SceneSearch.h"
#include "ui/page/LayoutFile.h"

namespace tutorial_test {

void TutorialTest::SetUp() {
    HubTest::SetUp();
    prepare();
}

void TutorialTest::prepare() {
    ui::ScreenHost::install(&shell);
    const std::string root = layouts.path();
    // The folder path is captured by value. A layout written by the test wins over a resource of
    // the same name, and a name found in neither place gives an empty path.
    engine::setResourceFinder([root](std::string_view name) {
        const auto own = std::filesystem::path(root) / std::string(name);
        if (std::filesystem::exists(own)) return own.string();
        return engine::resolveResource(name).value_or("");
    });
    engine::setMessageBoxPresenter([this](std::string_view message, std::string_view title) {
        messageBoxes.push_back(std::string(message) + ": " + std::string(title));
    });
    guide().initGuideSteps();
    game::MaskLayer::attachedTo(scene);
}

void TutorialTest::TearDown() {
    guide().resetForNextAccount();
    // The presenter captures this fixture, so it is removed before the fixture is destroyed.
    engine::setMessageBoxPresenter(nullptr);
    HubTest::TearDown();
}

game::MaskLayer* TutorialTest::mask() const {
    return dynamic_cast<game::MaskLayer*>(support::findFirst(
        scene, [](engine::Node* node) { return dynamic_cast<game::MaskLayer*>(node) != nullptr; }));
}

ui::Panel* TutorialTest::openFixture(std::string_view layout, std::string_view xml) {
    // The file must be written before the panel is created, since creation looks the layout up by
    // name.
    layouts.write(
        std::string(ui::kLayoutFolder) + std::string(layout) + std::string(ui::kLayoutExtension),
        xml);
    auto window = ui::Panel::create(layout);
    EXPECT_TRUE(window && window->getPage()) << layout;
    // The expectation above records a failure but does not stop, so null is handled here.
    if (!window) return nullptr;
    window->show();
    return window;
}

void TutorialTest::playFrom(int stepId) {
    guide().setGuideStatus(1);
    guide().playGuide(stepId);
    frames();
}

void TutorialTest::tell(int id, std::string_view json) {
    auto reply = engine::JsonReader::parseDictionary(json);
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(reply) << json;
    guide().Callback(id, reply, 0);
    frames();
}

engine::Node* TutorialTest::tipPage() const {
    return findFirst(
        [](engine::Node* node) { return dynamic_cast<game::GuideTipPanel*>(node) != nullptr; });
}

}  // namespace tutorial_test
