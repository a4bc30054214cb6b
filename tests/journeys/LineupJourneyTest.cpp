// The line-up as a player meets it: from the hub's dock, a bench player dragged onto the
// court, a reserve registered onto the bench, a tactic picked for the first quarter, and
// all of it still there when the window is opened again.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/players.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/FormList.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class LineupJourney : public ClientJourney {
  protected:
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(until([&] { return shows("386W"); }));
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    game::FormInfoPanel* lineup() const { return game::FormInfoPanel::curFormInfoPanel(); }
    engine::Node* onLineup(std::string_view name) const {
        return lineup() && lineup()->getPage() ? named(name, lineup()->getPage()) : nullptr;
    }
    std::string playerOf(std::string_view card) const {
        auto* found = dynamic_cast<game::FormPlayerCard*>(onLineup(card));
        return found && found->getDict() ? found->getDict()->text("playerId") : std::string();
    }
    void openLineup() {
        ASSERT_TRUE(tap(named("formation")));
        ASSERT_TRUE(until([&] { return lineup() && playerOf("pg") == "101"; }));
        settle();
    }
    engine::Node* reserveRow(int row) const {
        auto* list = dynamic_cast<ui::FormList*>(onLineup("list"));
        return list ? list->getTableView()->cellAtIndex(static_cast<std::size_t>(row)) : nullptr;
    }
    bool closeWindow(engine::Node* window) {
        auto* panel = dynamic_cast<ui::Panel*>(window);
        return panel && tap(panel->getCloseButton());
    }
};

TEST_F(LineupJourney, ChangesToTheLineupAndItsTacticsAreThereWhenItOpensAgain) {
    startAtTheHub();
    openLineup();
    EXPECT_TRUE(shows("阵地战"));

    // The manager's own player from the bench to centre, in the place of 吴泽宇 (105).
    const std::string bencher = playerOf("player1");
    ASSERT_TRUE(drag(onLineup("player1"), onLineup("c")));
    ASSERT_TRUE(until([&] { return server->count(msg::FormExchangePlayer) >= 1; }));
    ASSERT_TRUE(until([&] { return playerOf("c") == bencher; }));

    // A reserve onto the bench, in the place of the second bench player.
    const std::string leaving = playerOf("player2");
    ASSERT_TRUE(drag(reserveRow(0), onLineup("player2")));
    ASSERT_TRUE(until([&] { return server->count(msg::SavePresentsDrag) >= 1; }));
    ASSERT_TRUE(until([&] { return playerOf("player2") == "112"; }));
    shot("lineup_changed");

    // The tactics: 内线强攻 for the first quarter.
    ASSERT_TRUE(tap("战术"));
    ASSERT_TRUE(until([&] { return shows("内线强攻") && shows("可分配战术点 45"); }));
    ASSERT_TRUE(tap("内线强攻"));
    ASSERT_TRUE(tap(named("selectBtn1")));
    ASSERT_TRUE(until([&] { return server->count(msg::FormExchangeTatice) >= 1; }));
    ASSERT_TRUE(until([&] { return server->count(msg::FormTaticePointList) >= 2; }));
    settle();
    shot("tactics_picked");
    ASSERT_TRUE(closeWindow(window("squad_tractics2")));
    ASSERT_TRUE(until([&] { return window("squad_tractics2") == nullptr; }));

    // Closed and opened again: the server's answers show every change.
    ASSERT_TRUE(closeWindow(lineup()));
    ASSERT_TRUE(until([&] { return lineup() == nullptr; }));
    openLineup();
    EXPECT_EQ(playerOf("c"), bencher);
    bool registeredOnTheBench = false;
    for (const char* slot :
         {"player1", "player2", "player3", "player4", "player5", "player6", "player7"})
        registeredOnTheBench |= playerOf(slot) == "112";
    EXPECT_TRUE(registeredOnTheBench) << "the reserve registered stays on the bench";
    EXPECT_TRUE(until([&] { return shows("内线强攻"); }));
    const engine::Array* reserves = lineup()->getRootDict()->array("players2");
    bool leftIsReserve = false;
    for (std::size_t i = 0; reserves && i < reserves->count(); ++i)
        leftIsReserve |= reserves->dictAt(i)->text("playerId") == leaving;
    EXPECT_TRUE(leftIsReserve);
    shot("lineup_reopened");
}

}  // namespace
}  // namespace journeys
