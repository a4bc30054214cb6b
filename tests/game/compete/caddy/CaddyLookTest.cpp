// The caddy window's tabs as the player sees them, on the design's shape and on a wide
// phone, written under the build folder for a look; the window stays on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "game/compete/caddy/CaddyFixture.h"
#include "protocol/ids/arena.h"

namespace compete_test {
namespace {

// Opens the caddy window once per surface size, measures it on its first tab and takes a shot of
// all four. SetUp passes the parameter's size to the fixture before anything opens, and
// expectOnScreen compares the window's corners with that same size. The size's name ends both the
// test's name and its shots' names, so the two runs keep separate pictures.
struct Screen {
    int width, height;
    const char* name;
};

class CaddyLook : public CaddyTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        begin(GetParam().width, GetParam().height);
        ui::ScreenHost::install(&caddyHost);
    }
    void expectOnScreen(ui::Panel* window) {
        ASSERT_TRUE(window);
        const engine::Size size = window->contentSize();
        const auto& director = engine::Director::instance();
        for (const engine::Vec2 corner : {window->convertToWorldSpace({0, 0}),
                                          window->convertToWorldSpace({size.width, size.height})}) {
            // Surface units, with one unit of slack at either edge: on the 960 wide surface a
            // corner may lie from -1 to 961.
            const engine::Vec2 at = director.worldToSurface(corner);
            EXPECT_GE(at.x, -1);
            EXPECT_GE(at.y, -1);
            EXPECT_LE(at.x, GetParam().width + 1);
            EXPECT_LE(at.y, GetParam().height + 1);
        }
    }
};

TEST_P(CaddyLook, EachTabShowsItsDataOnScreen) {
    // The reply has to be in place before the window opens, because the first tab asks for its
    // caddies on opening.
    server->reply(msg::ArenaShowSlave, R"({"slaveList": [
        {"managerId": 2201, "managerName": "蓝湾飞鱼", "icon": "3", "level": 48,
         "comprehensive": 980, "allIncome": 13500, "remainTime": 7200}]})");
    ASSERT_TRUE(openFromThePicker());
    // Waits for two things: the caddy from the reply above, and a news line that the reply does
    // not hold.
    ASSERT_TRUE(until([&] { return findText("蓝湾飞鱼") && findText("黑曜狼王抓获了蓝湾飞鱼"); }));
    expectOnScreen(caddyWindow());
    shot("caddy_mycaddy_" + std::string(GetParam().name));
    const std::pair<int, const char*> tabs[] = {{1, "北岭雪狐"}, {2, "赤焰猎豹"}, {3, "金鳞破浪"}};
    for (const auto& tab : tabs) {
        chooseTab(tab.first);
        EXPECT_TRUE(until([&] { return findText(tab.second) != nullptr; })) << tab.first;
        shot("caddy_tab" + std::to_string(tab.first) + "_" + GetParam().name);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CaddyLook,
                         testing::Values(Screen{960, 640, "design"}, Screen{2340, 1080, "wide"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace compete_test
