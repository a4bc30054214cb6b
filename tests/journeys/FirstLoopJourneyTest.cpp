// The first day at the club, as a player lives it: logged in, signed in for the day, a
// bench player dragged into the line-up, a tactic picked, a world challenge fought and
// watched to its result, a mission reward taken and a line said in the chat; then every
// screen opened again, before and after logging out and in, still shows each change.
#include <gtest/gtest.h>

#include <string>

#include "ClientJourney.h"
#include "engine/core/Ref.h"
#include "game/hub/MainPanel.h"
#include "game/match/result/MatchResultView.h"
#include "game/match/views/MatchReportPlayer.h"
#include "game/match/views/MatchScene.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "protocol/ids/attendance.h"
#include "protocol/ids/challenge.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/missions.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class FirstLoopJourney : public ClientJourney {
  protected:
    // The first day stays one day, however long the journey takes and whenever it runs.
    const support::FrozenDay day_{{2026, 4, 30}};
    game::FormInfoPanel* lineup() const { return game::FormInfoPanel::curFormInfoPanel(); }
    std::string playerOn(std::string_view card) const {
        auto* found = dynamic_cast<game::FormPlayerCard*>(
            lineup() && lineup()->getPage() ? named(card, lineup()->getPage()) : nullptr);
        return found && found->getDict() ? found->getDict()->text("playerId") : std::string();
    }
    // The window's close button tapped, until the window is gone or off the scene.
    bool closes(ui::Panel* shown) {
        const engine::WeakRef<ui::Panel> kept(shown);
        return shown && tap(shown->getCloseButton()) &&
               until([&] { return !kept || !kept->parent(); });
    }
    void openLineup() {
        ASSERT_TRUE(tap(named("formation")));
        ASSERT_TRUE(until([&] { return lineup() && playerOn("pg") == "101"; }));
        settle();
    }
    void openTactics() {
        ASSERT_TRUE(tap("战术"));
        ASSERT_TRUE(until([&] { return window("squad_tractics2") && shows("内线强攻"); }));
        settle();
    }
    void openMissions() {
        ASSERT_TRUE(tap(hub()->getControlByName("mission", hub()->getControlByName("dock"))));
        ASSERT_TRUE(until([&] { return window("task") && shows("主线任务"); }));
    }
    bool chatShown() const {
        game::ChattingPanel* chat = game::ChattingPanel::Instance();
        return chat && chat->parent();
    }
    void openChat() {
        engine::Node* dock = hub()->getChildByTag(game::MainPanel::kBottomBar);
        ASSERT_TRUE(
            tap(hub()->getControlByName("chat", dock ? dock->getChildByTag(103) : nullptr)));
        ASSERT_TRUE(until([&] { return chatShown(); }));
    }
    void closeChat() {
        ASSERT_TRUE(tap(game::ChattingPanel::page()->getControlByName("close")));
        ASSERT_TRUE(until([&] { return !chatShown(); }));
    }
    bool says(std::string_view words) {
        return until([&] { return findContaining(words); });
    }
};

TEST_F(FirstLoopJourney, EveryChangeOfTheFirstDayIsStillThereWhenItsScreenOpensAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logIn();

    // The day's sign-in comes up with the hub.
    ASSERT_TRUE(until([&] { return window("activity_signin") != nullptr; }));
    ASSERT_TRUE(tap("签 到"));
    ASSERT_TRUE(until([&] { return shows("今日已签到"); }));
    EXPECT_EQ(server->count(msg::AttendanceAttend), 1u);
    shot("loop_1_signed_in");
    ASSERT_TRUE(closeTheSignIn());
    play(3);  // the first start's toast has gone

    // The manager's own bench player to centre.
    openLineup();
    const std::string bencher = playerOn("player1");
    ASSERT_FALSE(bencher.empty());
    ASSERT_TRUE(drag(named("player1", lineup()->getPage()), named("c", lineup()->getPage())));
    ASSERT_TRUE(until([&] { return playerOn("c") == bencher; }));
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 1u);
    EXPECT_EQ(lastField(msg::FormExchangePlayer, "playerId"), bencher);
    EXPECT_EQ(lastField(msg::FormExchangePlayer, "section"), "1") << "the first quarter's";
    shot("loop_2_lineup");

    // 内线强攻 for the first quarter.
    openTactics();
    ASSERT_TRUE(tap("内线强攻"));
    ASSERT_TRUE(tap(named("selectBtn1")));
    ASSERT_TRUE(until([&] { return server->count(msg::FormExchangeTatice) == 1; }));
    EXPECT_EQ(lastField(msg::FormExchangeTatice, "section"), "1");
    settle();
    shot("loop_3_tactic");
    ASSERT_TRUE(closes(window("squad_tractics2")));
    ASSERT_TRUE(closes(lineup()));

    // The world challenge's first club, fought and watched to the end.
    ASSERT_TRUE(tap("世界挑战"));
    ASSERT_TRUE(until([&] { return shows("金城雄狮"); }));
    shot("loop_4_world_challenge");
    ASSERT_TRUE(tap("出 战"));
    ASSERT_TRUE(until([&] { return server->count(msg::ChallengeFight) == 1; }));
    EXPECT_EQ(lastField(msg::ChallengeFight, "teamId"), "8");
    ASSERT_TRUE(until([] { return game::match::MatchScene::curMatchScene() != nullptr; }));
    const auto& summary =
        *game::match::MatchReportPlayer::curMatchReportPlayer()->replay().records().resultInfo;
    const game::match::TeamSummary teams[] = {summary.team(game::match::kLeft),
                                              summary.team(game::match::kRight)};
    EXPECT_EQ(teams[0].teamName, "江城飞龙") << "the player's own club";
    EXPECT_EQ(teams[1].teamName, "金城雄狮") << "against the club it fought";
    play(5);
    shot("loop_5_court");
    const std::string result = resultPage();
    ASSERT_FALSE(result.empty()) << "the match ends on its result page";
    shot("loop_6_result");
    for (const auto& team : teams) {
        EXPECT_NE(result.find(team.teamName), std::string::npos) << team.teamName;
        EXPECT_NE(result.find("|" + std::to_string(team.total()) + "|"), std::string::npos)
            << team.teamName << " scored " << team.total();
    }
    ASSERT_TRUE(closes(sceneWindow(game::MatchResultView::kPanel)));
    ASSERT_TRUE(closes(window("world_challenge")));

    // A mission reward.
    openMissions();
    ASSERT_TRUE(tap("领取奖励"));
    ASSERT_TRUE(until([&] { return server->count(msg::RewardMission) == 1; }));
    EXPECT_EQ(lastField(msg::RewardMission, "missionId"), "1") << "the main mission, 首次训练";
    ASSERT_TRUE(until([&] { return shows("在世界挑战中击败一支球队。"); }))
        << "the next reward waiting is the world challenge the loop played";
    shot("loop_7_mission_reward");
    ASSERT_TRUE(closes(window("task")));

    // A line to everyone.
    openChat();
    ASSERT_TRUE(tap(game::ChattingPanel::page()->getChildByTag(game::ChatPanel::kInput)));
    type("第一场赢了！");
    ASSERT_TRUE(tap("发 送"));
    ASSERT_TRUE(until([&] { return server->count(msg::PlayerChat) == 1; }));
    EXPECT_EQ(lastField(msg::PlayerChat, "content"), "第一场赢了！");
    ASSERT_TRUE(says("第一场赢了！"));
    shot("loop_8_chat");
    closeChat();

    // Each screen again, in this session.
    const auto everyChangeIsThere = [&](bool sameSession, std::string_view lineupShot) {
        openLineup();
        EXPECT_EQ(playerOn("c"), bencher) << "the line-up";
        EXPECT_TRUE(until([&] { return shows("内线强攻"); })) << "the first quarter's tactic";
        shot(lineupShot);
        openTactics();
        ASSERT_TRUE(closes(window("squad_tractics2")));
        ASSERT_TRUE(closes(lineup()));
        openMissions();
        EXPECT_TRUE(until([&] { return shows("已领取"); })) << "the mission reward";
        ASSERT_TRUE(closes(window("task")));
        if (sameSession) {  // the practice server keeps no talk across logins
            openChat();
            EXPECT_TRUE(says("第一场赢了！")) << "the chat";
            closeChat();
        }
    };
    everyChangeIsThere(true, "loop_9_lineup_reopened");

    // And after logging out and in again.
    logOut();
    logIn();
    ASSERT_TRUE(until([&] { return window("activity_signin") != nullptr; }));
    EXPECT_TRUE(until([&] { return shows("今日已签到"); })) << "the day's sign-in";
    shot("loop_10_signin_after_logging_in_again");
    ASSERT_TRUE(closeTheSignIn());
    everyChangeIsThere(false, "loop_11_lineup_after_logging_in_again");
    EXPECT_EQ(server->count(msg::AttendanceAttend), 1u);
    EXPECT_EQ(server->count(msg::RewardMission), 1u);
    EXPECT_EQ(server->count(msg::FormExchangePlayer), 1u);
}

}  // namespace
}  // namespace journeys
