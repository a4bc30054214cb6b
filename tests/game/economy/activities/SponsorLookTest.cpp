// The sponsorship, the group purchase and the stamina purchase on a wide screen, written
// under the build folder for a look.
#include <gtest/gtest.h>

#include "game/economy/activities/SponsorFixture.h"

namespace economy_test {
namespace {

class SponsorLook : public SponsorTest {
  protected:
    void SetUp() override { startAt(2400, 1080); }
};

TEST_F(SponsorLook, EachPageFillsItsWindowOnAWideScreen) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(openTile<game::SponsorPanel>(game::kSponsorship, game::SponsorPanel::kLayout));
    EXPECT_TRUE(findText("12 万"));
    std::printf("shot: %s\n", shot("activity_sponsorship_2400x1080").c_str());
    closeWindows();
    ASSERT_TRUE(openTile<ui::PanelPage>(game::kGroupBuying, kGroupBuyingLayout));
    EXPECT_TRUE(findText("超值训练礼包"));
    std::printf("shot: %s\n", shot("activity_groupbuying_2400x1080").c_str());
    closeWindows();
    ASSERT_TRUE(openStamina());
    EXPECT_TRUE(findText("花费 5 球券"));
    std::printf("shot: %s\n", shot("buy_stamina_2400x1080").c_str());
}

}  // namespace
}  // namespace economy_test
