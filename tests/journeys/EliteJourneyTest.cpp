// The elite match from the hub's cool-down list: the rankings, a fight played out on the
// score bar, and the event's end naming the team's place.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/classic_boss.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class EliteJourney : public ClientJourney {
  protected:
    // The role has to be on the practice server before the client starts and logs in, and the zone
    // must show as chosen before the game is entered.
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        // The panel can exist before its figures are filled in, so the wait also asks for the
        // club's 386W.
        ASSERT_TRUE(
            until([&] { return game::MainPanel::curMainPanel() != nullptr && shows("386W"); }));
        ASSERT_TRUE(closeTheSignIn());
        play(3);
    }
};

TEST_F(EliteJourney, AFightPlaysOnTheScoreBarAndTheEventEndsWithTheTeamsPlace) {
    startAtTheHub();
    // The entry's wording depends on whether the event is open, so whichever text is on screen
    // gets tapped.
    ASSERT_TRUE(tap(shows("精英赛场已开启") ? "精英赛场已开启" : "精英赛场未开启"));
    ASSERT_TRUE(until([&] { return server->count(msg::ClassicRoleJoin) == 1; }));
    ASSERT_TRUE(until([&] { return shows("熔岩巨像") && shows("天穹之翼"); }));
    // At least one, not exactly one: the rankings are polled, so the count may grow while the test
    // waits.
    ASSERT_TRUE(until([&] { return server->count(msg::ClassicTeamRank) >= 1; }));
    play(6);  // the poll brings the managers
    ASSERT_TRUE(until([&] { return server->count(msg::ClassicManagerRank) >= 1; }));
    ASSERT_TRUE(tap("个人排名"));
    ASSERT_TRUE(until([&] { return shows("顾长风") && shows("第 7 名"); }));

    ASSERT_TRUE(tap("挑 战"));
    ASSERT_TRUE(until([&] { return server->count(msg::ClassicManagerFight) == 1; }));
    ASSERT_TRUE(until([&] { return shows("第1节") && shows("草原烈马"); }));
    play(12);
    shot("elite_match_mid");
    // 12:00 is the full clock of a quarter; still seeing it after 12 of play would mean the bar
    // stands still.
    EXPECT_FALSE(shows("12:00")) << "the bar has moved on";
    play(160);
    EXPECT_TRUE(until([&] { return shows("第4节") && shows("00:20"); }));
    shot("elite_match_final");

    // The end comes as a notice from the server, not as an answer to a request, so the test pushes
    // it itself.
    ASSERT_GT(server->push(msg::ClassicActivityNotify, R"({"state": 1})"), 0);
    ASSERT_TRUE(until([&] { return findContaining("您的队伍最终排名为2"); }));
    // Checked without waiting, so the reward must be up together with the place.
    EXPECT_TRUE(findContaining("400000球队资金"));
    shot("elite_final_notice");
}

}  // namespace
}  // namespace journeys
