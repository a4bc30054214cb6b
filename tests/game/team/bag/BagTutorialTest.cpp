// The tutorial's bag chapter played by taps: the hub's bag button, the first item through the
// tutorial's own button, its use, and the bag's close button; each highlighted control is the
// one its step names, and none of the steps passes by itself.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "engine/io/MessageBox.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/GuideTipPanel.h"
#include "game/tutorial/MaskLayer.h"
#include "protocol/ids/items.h"
#include "ui/config/ControlConfigure.h"

namespace bag_test {
namespace {

constexpr int kFramesToSlide = 30;  // the tip page's pieces slide in and out

// Plays tutorial steps on top of the bag fixture: next() passes a tip page, and operate() taps the
// control a step has marked. Message boxes are collected in boxes instead of being shown, so the
// test can check that none came up.
class BagTutorial : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        engine::setMessageBoxPresenter([this](std::string_view message, std::string_view title) {
            boxes.push_back(std::string(message) + ": " + std::string(title));
        });
        // The steps are built after the base fixture has set up the scene, which the mask layer is
        // then attached to.
        guide().initGuideSteps();
        game::MaskLayer::attachedTo(scene);
    }
    // The guide manager is a shared instance that outlives the test, so its progress is reset
    // here. The presenter holds this fixture's pointer and has to be removed before the fixture is
    // destroyed.
    void TearDown() override {
        guide().resetForNextAccount();
        engine::setMessageBoxPresenter(nullptr);
        BagTest::TearDown();
    }
    game::GuideManager& guide() { return *game::GuideManager::sharedInstance(); }
    engine::Node* tipPage() const {
        return findFirst(
            [](engine::Node* node) { return dynamic_cast<game::GuideTipPanel*>(node) != nullptr; });
    }
    void next(int stepId) {
        ASSERT_TRUE(until([&] { return tipPage() != nullptr; })) << "tip " << stepId;
        // The tip's pieces are still moving when the page is first found, so the tap waits until
        // they have come to rest; the second wait lets them slide out before the next step is
        // looked for.
        frames(kFramesToSlide);
        engine::Node* back = tipPage()->getChildByTag(game::GuideTipPanel::kBackgroundTag);
        tap(back ? back->getChildByTag(game::GuideTipPanel::kNextTag) : nullptr);
        frames(kFramesToSlide);
    }
    // Takes a function instead of a node because the control may not exist until its page opens,
    // and it is asked again on each frame. A null result never matches, so a step with nothing
    // marked is not taken for a missing control.
    void operate(const std::function<engine::Node*()>& expected, int stepId) {
        ASSERT_TRUE(until([&] { return expected() && guide().getMarkedControl() == expected(); }))
            << "step " << stepId << " marks " << guide().getMarkedControl();
        tap(expected());
    }
    engine::Node* hubControl(const char* name) const {
        return findFirst([&](engine::Node* node) {
            const auto* config = ui::configureOf(node);
            return config && config->getName() == name;
        });
    }

    std::vector<std::string> boxes;
};

// The steps do not run in the order of their numbers: 21012, the use, comes between 21002 and
// 21003. Tips are passed with next() and marked controls with operate().
TEST_F(BagTutorial, TheBagChapterPlaysByTaps) {
    ASSERT_TRUE(openHub());
    guide().setGuideStatus(1);
    guide().playGuide(21000);
    next(21000);
    operate([&] { return hubControl("package"); }, 21001);
    ASSERT_TRUE(until([&] { return itemsShown() != nullptr; }));
    ui::PanelPage* page = bag()->getPage();
    // This block is hidden in an ordinary bag, so the wait for it to show proves that the bag
    // noticed the running tutorial.
    engine::Node* block = page->getControlByName("sub");
    ASSERT_TRUE(until([&] { return block->isVisible(); })) << "shown while the tutorial runs";
    engine::Node* button = block->getChildByTag(game::InventoryInfoPanel::kGuideButtonTag);
    operate([&] { return button; }, 21002);
    ASSERT_TRUE(until([&] { return usePage() != nullptr; }));
    EXPECT_EQ(usePage()->getRootDict()->text("itemInfoId"), "30000000") << "the first item";
    operate([&] { return usePage() ? usePage()->getControlByName("use") : nullptr; }, 21012);
    ASSERT_TRUE(arrived(msg::ItemUse));
    EXPECT_EQ(server->received(msg::ItemUse).back().fields->text("itemId"), "3");
    next(21003);
    operate([&] { return bag() ? bag()->getCloseButton() : nullptr; }, 21004);
    ASSERT_TRUE(until([&] { return bag() == nullptr; }));
    next(22000);

    EXPECT_FALSE(logged("passed over")) << "no step passed by itself";
    // The streamed text is evaluated only when the check fails, which means there is at least one
    // box, so front() is never called on an empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
}  // namespace bag_test
