// A manager room from the hub: the list, a room's card, the frame on the team to fight, a
// fight that plays on the score bar and ends on its win, a quick fight asked first, a
// failed report that leaves the room as it was, and leaving back to the list.
#include <gtest/gtest.h>

#include <chrono>

#include "ClientJourney.h"
#include "engine/core/Clock.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/match_room.h"
#include "support/FrozenDay.h"

namespace journeys {
namespace {

using game::ManagerRoomInfoPanel;

class RoomFightJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2025, 12, 29}};

    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        chooseThePracticeZone();
        logIn();
        ASSERT_TRUE(until([&] { return shows("386W"); })) << "the hub's top bar";
        ASSERT_TRUE(closeTheSignIn());
        play(3);
    }
    static ManagerRoomInfoPanel* room() { return ManagerRoomInfoPanel::curManagerRoomInfoPanel(); }
    std::string score(bool left) const {
        auto* bar =
            room() ? room()->controlNamed<game::match::ManagerMatchPanel>("scorebar") : nullptr;
        auto* label = bar ? bar->getScoreLabel(left) : nullptr;
        return label && label->getLabel() ? label->getLabel()->string() : "";
    }
};

TEST_F(RoomFightJourney, AFightAQuickFightAFailedReportAndLeaving) {
    startAtTheHub();
    ASSERT_TRUE(tap(named("managermatch")));
    ASSERT_TRUE(until([&] { return shows("星火房1") && shows("第 1 页"); }));
    EXPECT_EQ(server->count(msg::MatchList), 1u);
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomAutoInfo) == 1; }));

    ASSERT_TRUE(tap("进入"));
    ASSERT_TRUE(until([&] { return shows("东湖青鲨") && shows("可挑战"); }));
    EXPECT_EQ(lastField(msg::MatchRoomInto, "roomId"), "1009");  // the last card's room
    ASSERT_TRUE(room() && room()->getSelectFrame());

    ASSERT_TRUE(tap("挑 战"));
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomFight) == 1; }));
    EXPECT_EQ(lastField(msg::MatchRoomFight, "teamId"), "20001");
    ASSERT_TRUE(until([&] { return shows("比赛进行中"); }));
    play(3);
    EXPECT_NE(score(true) + score(false), "00") << "the scores tick";
    shot("manager_room_playing");
    const std::size_t rooms = server->count(msg::MatchRoomInto);
    // The player watches it to its end, the clocks moving as it plays.
    for (int quarter = 0; quarter < 40 * 4; ++quarter) {
        engine::testclock::advance(std::chrono::milliseconds(250));
        play(0.25);
    }
    ASSERT_TRUE(until([&] { return shows("经理经验 +125"); }));
    EXPECT_GT(server->count(msg::MatchRoomInto), rooms);
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("已击败 96:80") && !shows("经理经验 +125"); }));

    ASSERT_TRUE(tap("快速完成"));
    ASSERT_TRUE(until([&] { return findContaining("确认消费2球券快速完成一场经理赛？"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomFightQuick) == 1; }));
    EXPECT_EQ(lastField(msg::MatchRoomFightQuick, "teamId"), "20002");
    ASSERT_TRUE(until([&] { return shows("经理经验 +125"); }));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("已击败 97:82"); }));

    // A report the server could not give is no match: the teams stay, and so does Fight.
    server->push(msg::BattleReport, "{}", 1);
    settle();
    EXPECT_TRUE(shows("东湖青鲨"));
    EXPECT_FALSE(shows("比赛进行中"));
    EXPECT_TRUE(room()->controlNamed<engine::Control>("btn_fight")->isEnabled());

    ASSERT_TRUE(tap("离开"));
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomLeave) == 1; }));
    ASSERT_TRUE(until([&] { return room() == nullptr && shows("第 1 页"); }));
}

}  // namespace
}  // namespace journeys
