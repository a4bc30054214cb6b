// The tutorial's script and where a checkpoint starts it.
#include <gtest/gtest.h>

#include "game/tutorial/GuideAction.h"
#include "game/tutorial/GuideManager.h"
#include "game/tutorial/GuideSteps.h"

namespace tutorial_test {
namespace {

using game::GuideAction;

// The lookup is expected to match exact checkpoints, not ranges: 12004 starts 13000, while its
// neighbour 12005 gets 20000, the same answer as 1 and the negative -3. Several checkpoints may
// share a chapter, as 13003, 13004 and 14003 do with 15000.
TEST(GuideChapters, EachCheckpointStartsItsChapter) {
    const struct {
        int checkpoint, stepId;
    } cases[] = {{9000, 12000},  {12004, 13000}, {13003, 15000}, {13004, 15000}, {14003, 15000},
                 {15005, 16000}, {24000, 19000}, {1, 20000},     {12005, 20000}, {-3, 20000}};
    for (const auto& c : cases)
        EXPECT_EQ(game::GuideManager::chapterOf(c.checkpoint), c.stepId) << c.checkpoint;
}

TEST(GuideScript, HoldsEveryRowInPlayingOrder) {
    const auto steps = game::buildGuideSteps();
    // This stops the test on a wrong count, because the checks below read rows by fixed number, up
    // to row 76 at index 75.
    ASSERT_EQ(steps->count(), 76u);
    for (std::size_t i = 0; i < steps->count(); ++i)
        EXPECT_EQ(steps->at<GuideAction>(i)->getIndex(), GuideAction::kNoIndex) << i;
    // Rows are numbered from 1 here and stored from 0, so row(15) reads index 14.
    const auto row = [&](int number) { return steps->at<GuideAction>(number - 1); };
    EXPECT_EQ(row(1)->getPicture(), "guide/guide_words_1_android.png");
    EXPECT_EQ(row(15)->getControlPath(), "squad_main.第四节");
    EXPECT_EQ(row(15)->getTipPlacement(), 2);
    // Step 15001 stands three times; the first is the one a start by that id plays.
    EXPECT_EQ(row(23)->getStepId(), 15001);
    EXPECT_EQ(row(24)->getStepId(), 15001);
    // The cast gives null if the row is another kind of action, so the assertion comes before the
    // first use of the pointer.
    auto* wait = dynamic_cast<game::WaitAction*>(row(25));
    ASSERT_TRUE(wait);
    EXPECT_FLOAT_EQ(wait->getWaitSeconds(), 10.0f);
    EXPECT_TRUE(dynamic_cast<game::CloseAction*>(row(63)));
    EXPECT_EQ(row(76)->getPicture(), "guide/guide_words_19.png");
}

TEST(GuideScript, FourLineUpRowsDragToTheShootingGuardForAPointGuard) {
    const auto steps = game::buildGuideSteps();
    for (int number : {8, 9, 16, 17}) {
        const GuideAction& action = *steps->at<GuideAction>(number - 1);
        ASSERT_TRUE(action.getSuit1Form()) << number;
        // Comparing addresses shows that the action itself comes back, not an equal copy. Only
        // form 1 leads to the other action.
        EXPECT_EQ(&action.formFor(3), &action) << number;
        EXPECT_EQ(&action.formFor(-1), &action) << "the list not known yet";
        const GuideAction& guard = action.formFor(1);
        EXPECT_TRUE(guard.getControlPath() == "squad_main.sg" ||
                    guard.getPicture() == "guide/guide_blue_4.png")
            << number;
    }
    // These calls take the index from 0: at(8) is row 9, at(16) is row 17, and at(9) is row 10,
    // which has no second form.
    EXPECT_EQ(steps->at<GuideAction>(8)->formFor(1).getStepId(), 13004);
    EXPECT_EQ(steps->at<GuideAction>(16)->formFor(1).getStepId(), 14003);
    EXPECT_FALSE(steps->at<GuideAction>(9)->getSuit1Form());
}

}  // namespace
}  // namespace tutorial_test
