// The excitation tab, a player at his upper bounds and the star page as the player sees
// them at the design size and on a wide screen, written under the build folder for a look.
#include <gtest/gtest.h>

#include "GrowthFixture.h"

namespace roster_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class GrowthLook : public GrowthTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(GrowthLook, TheExcitationAndTheStarPage) {
    ASSERT_TRUE(openExcitation());
    ASSERT_TRUE(choose("101"));
    frames(10);
    shotOf("team_inspire");
    tap(findText("上限属性"));
    ASSERT_TRUE(until([&] { return window("team_detail") != nullptr; }));
    frames(10);
    shotOf("team_inspire_upper");
    window("team_detail")->close(false);
    team()->close(false);
    frames(5);

    ASSERT_TRUE(openStars("101"));
    frames(10);
    shotOf("team_star");
}

INSTANTIATE_TEST_SUITE_P(Sizes, GrowthLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
