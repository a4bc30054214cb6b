// The tutorial's star-up and excitation chapters played by taps in the club window: each
// highlighted control is the one its step names, and none of the steps passes by itself.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "engine/io/MessageBox.h"
#include "game/shell/ShellScreenHost.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/GuideTipPanel.h"
#include "game/tutorial/MaskLayer.h"
#include "protocol/ids/excite_ly.h"
#include "protocol/ids/players.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/TabPanel.h"

namespace roster_test {
namespace {

constexpr int kFramesToSlide = 30;  // the tip page's pieces slide in and out

// Adds to the growth fixture the two moves of a guided player: next() reads a tip page, operate()
// taps a highlighted control. Both wait for the guide to get there first, so a test can spell out
// a chapter as a plain sequence of step numbers.
class GrowthTutorial : public GrowthTest {
  protected:
    void SetUp() override {
        GrowthTest::SetUp();
        ui::ScreenHost::install(&shell);
        engine::setMessageBoxPresenter([this](std::string_view message, std::string_view title) {
            // Boxes are kept as "message: title" instead of being shown, so the test can ask at
            // its end that none came up.
            boxes.push_back(std::string(message) + ": " + std::string(title));
        });
        guide().initGuideSteps();
        game::MaskLayer::attachedTo(scene);
    }
    void TearDown() override {
        // The guide manager is a shared instance, so progress left in it would reach the next
        // test. The presenter cleared below captures this fixture and must not stay installed once
        // the fixture is gone.
        guide().resetForNextAccount();
        engine::setMessageBoxPresenter(nullptr);
        GrowthTest::TearDown();
    }
    game::GuideManager& guide() { return *game::GuideManager::sharedInstance(); }
    engine::Node* tipPage() const {
        return findFirst(
            [](engine::Node* node) { return dynamic_cast<game::GuideTipPanel*>(node) != nullptr; });
    }
    // Reads the tip page and presses its "next".
    void next(int stepId) {
        // A failed ASSERT returns from this helper alone; the calling test goes on to its next
        // line.
        ASSERT_TRUE(until([&] { return tipPage() != nullptr; })) << "tip " << stepId;
        frames(kFramesToSlide);
        engine::Node* back = tipPage()->getChildByTag(game::GuideTipPanel::kBackgroundTag);
        tap(back ? back->getChildByTag(game::GuideTipPanel::kNextTag) : nullptr);
        frames(kFramesToSlide);
    }
    // The step's highlight is on that control; a tap on it plays on.
    void operate(engine::Node* expected, int stepId) {
        ASSERT_TRUE(expected) << "step " << stepId;
        // The mark is polled because the guide moves on over several frames. Comparing the node
        // itself, not its name, catches a highlight on the same button of another row.
        ASSERT_TRUE(until([&] { return guide().getMarkedControl() == expected; }))
            << "step " << stepId << " marks " << guide().getMarkedControl();
        tap(expected);
    }

    game::ShellScreenHost shell;
    std::vector<std::string> boxes;
};

TEST_F(GrowthTutorial, TheStarAndExcitationChaptersPlayByTaps) {
    ASSERT_TRUE(openTeam());
    guide().setGuideStatus(1);
    guide().playGuide(17000);
    next(17000);
    auto* list = roster()->controlNamed<ui::ListContainer>("list");
    engine::Node* firstRow = list->getTableView()->cellAtIndex(0);
    operate(roster()->getControlByName("team_star"), 17001);
    // Two parents up from the button is its table cell, which ties the highlight to the first row.
    EXPECT_EQ(roster()->getControlByName("team_star")->parent()->parent(), firstRow);
    ASSERT_TRUE(until([&] { return stars() != nullptr; }));
    operate(stars()->getControlByName("starup"), 17002);
    ASSERT_TRUE(arrived(msg::PlayerStarUp));
    EXPECT_EQ(server->received(msg::PlayerStarUp).back().fields->text("playerId"), "103");
    next(17003);
    operate(window("team_star")->getCloseButton(), 17005);
    ASSERT_TRUE(until([&] { return window("team_star") == nullptr; }));

    next(18000);
    operate(team()->getChildByTag(ui::TabPanel::kFirstTabTag - 2), 18001);
    ASSERT_TRUE(until([&] { return excitation() != nullptr; }));
    operate(exciteButton(), 18002);
    ASSERT_TRUE(arrived(msg::ExciteLyExcite));
    next(18003);
    operate(team()->getCloseButton(), 18005);
    ASSERT_TRUE(until([&] { return team() == nullptr; }));
    next(19000);

    EXPECT_FALSE(logged("passed over")) << "no step passed by itself";
    // The streamed message is evaluated on failure alone, so front() is read just when there is a
    // box.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
}  // namespace roster_test
