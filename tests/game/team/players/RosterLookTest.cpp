// The club window's screens as the player sees them at the design size and on a wide
// screen, written under the build folder for a look: the roster, a player's detail, a
// skill's popup and the team settings.
#include <gtest/gtest.h>

#include "RosterFixture.h"

namespace roster_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class RosterLook : public RosterTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(RosterLook, EveryScreenWithTheClubsPlayers) {
    ASSERT_TRUE(openTeam());
    frames(10);
    shotOf("team_main");

    tap(rowButton("103", "详情"));
    ASSERT_TRUE(until([&] { return window("team_detail") != nullptr; }));
    frames(10);
    shotOf("team_detail");
    tap(window("team_detail")->getPage()->getControlByName("skill1"));
    ASSERT_TRUE(until([&] { return findText("抢断大师") != nullptr; }));
    frames(10);
    shotOf("common_lv3_skill");
    tap(findText("确定"));
    window("team_detail")->close(false);
    frames(5);

    tap(findText("球队设置"));
    ASSERT_TRUE(until([&] { return window("team_setting") != nullptr; }));
    frames(10);
    shotOf("team_setting");
}

INSTANTIATE_TEST_SUITE_P(Sizes, RosterLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
