// The league window as the player sees it on the design's shape and on a wide phone,
// outside a league and as a member in the shop, written under the build folder for a look;
// the window stays on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "game/compete/league/LeagueFixture.h"

namespace league_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class LeagueLook : public LeagueTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { begin(GetParam().width, GetParam().height); }
    std::string named(const char* screen) const {
        return std::string(screen) + "_" + GetParam().name;
    }
    void expectOnScreen(engine::Node* window) {
        ASSERT_TRUE(window);
        const engine::Size size = window->contentSize();
        const auto& director = engine::Director::instance();
        for (const engine::Vec2 corner :
             {director.worldToSurface(window->convertToWorldSpace({0, 0})),
              director.worldToSurface(window->convertToWorldSpace({size.width, size.height}))}) {
            EXPECT_GE(corner.x, -1);
            EXPECT_GE(corner.y, -1);
            EXPECT_LE(corner.x, GetParam().width + 1);
            EXPECT_LE(corner.y, GetParam().height + 1);
        }
    }
};

TEST_P(LeagueLook, TheListAndTheShopShowTheirDataOnScreen) {
    ASSERT_TRUE(openLeague());
    ASSERT_TRUE(until([&] { return shown("星河联盟【星河】") && shown("创建我的联盟"); }));
    expectOnScreen(leagueWindow());
    shot(named("league_list"));
    ASSERT_TRUE(tapText("星河联盟【星河】") && tapText("确 定"));
    ASSERT_TRUE(until([&] { return tabTitles().size() == 4; }));
    ASSERT_TRUE(selectTab("联盟商店") && tapText("全部商品"));
    ASSERT_TRUE(until([&] { return shown("SS级球员卡") && shown("未解锁"); }));
    expectOnScreen(leagueWindow());
    shot(named("league_shop_all"));
}

INSTANTIATE_TEST_SUITE_P(Screens, LeagueLook,
                         testing::Values(Screen{960, 640, "design"}, Screen{2340, 1080, "wide"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace league_test
