// The mascot escort as a player meets it: from the activity hub's menu onto the map, a
// balloon robbed and its match watched on the court, a run of their own started and
// finished at once, and the gems it all brought shown on the mascot page.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/compete/escort/MascotMainPanel.h"
#include "game/hub/MainPanel.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/views/MatchScene.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/mascot_escort.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

using game::MascotMainPanel;

class EscortJourney : public ClientJourney {
  protected:
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        chooseThePracticeZone();
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(
            until([&] { return game::MainPanel::curMainPanel() != nullptr && shows("386W"); }));
        ASSERT_TRUE(closeTheSignIn());
        play(3);
    }
    // What the activity hub's escort cell opens.
    void openTheMenu() {
        ASSERT_TRUE(game::openScreen("mascot_option"));
        ASSERT_TRUE(until([&] { return shows("进入护送"); }));
    }
    engine::Node* balloonOf(const char* managerId) const {
        MascotMainPanel* map = MascotMainPanel::curMascotMainPanel();
        return support::findFirst(
            map ? map->getBalloonWithMgrId(managerId) : nullptr,
            [](engine::Node* node) { return dynamic_cast<engine::Control*>(node) != nullptr; });
    }
    std::size_t asked(uint16_t id) const { return server->count(id); }
};

TEST_F(EscortJourney, ARobberyARunOfOnesOwnAndTheGemsTheyBrought) {
    startAtTheHub();
    openTheMenu();
    ASSERT_TRUE(tap("进入护送"));
    ASSERT_TRUE(until([&] { return shows("赤岩猛犸") && shows("沙城骆驼"); }));
    shot("escort_map");

    // A robbery: its match is played on the court, then the history tells it.
    ASSERT_TRUE(tap(balloonOf("2102")));
    ASSERT_TRUE(until([&] { return shows("蓝湾飞鱼经理"); }));
    ASSERT_TRUE(tap("抢 夺"));
    ASSERT_TRUE(until([&] { return asked(msg::Rob) == 1; }));
    EXPECT_EQ(lastField(msg::Rob, "grabId"), "2102");
    ASSERT_TRUE(until([] { return game::match::MatchScene::curMatchScene() != nullptr; }));
    play(2);
    ASSERT_TRUE(tap("退出"));
    ASSERT_TRUE(until([&] { return sceneWindow(game::MatchResultView::kPanel) != nullptr; }));
    ASSERT_TRUE(
        tap(sceneWindow(game::MatchResultView::kPanel)->getChildByTag(ui::kCloseButtonTag)));
    ASSERT_TRUE(until([&] { return shows("蓝湾飞鱼经理"); })) << "the history names the robbed";
    shot("escort_robbed");

    // A run of the player's own, finished at once.
    ASSERT_TRUE(tap("护 送"));
    ASSERT_TRUE(until([&] { return shows("开始护送"); }));
    ASSERT_TRUE(tap("开始护送"));
    ASSERT_TRUE(until([&] { return asked(msg::Reg) == 1 && balloonOf("1") != nullptr; }));
    ASSERT_TRUE(until([&] { return shows("护送中 剩余"); }));
    shot("escort_running");
    ASSERT_TRUE(tap("立即完成"));
    ASSERT_TRUE(until([&] { return asked(msg::SpeedUp) == 1 && shows("空闲中"); }));
    ASSERT_TRUE(until([&] { return shows("25"); })) << "12 blue gems, 3 robbed and 10 brought home";

    // The mascot page feeds on them.
    ASSERT_TRUE(tap(sceneWindow("mascot_main")->getChildByTag(ui::kCloseButtonTag)));
    openTheMenu();
    ASSERT_TRUE(tap("我的吉祥物"));
    ASSERT_TRUE(until([&] { return shows("疾风飞鹰") && shows("每次喂养 100  拥有 25"); }));
    shot("escort_mascots");
}

}  // namespace
}  // namespace journeys
