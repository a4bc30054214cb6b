// From the hub into the manager rooms: the list and its paging, extra matches that still
// count when the list is opened again, and an auto battle from its start to its rewards;
// and the event schedule's way into the guild war.
#include <gtest/gtest.h>

#include <chrono>

#include "ClientJourney.h"
#include "engine/core/Clock.h"
#include "game/compete/rooms/ManagerAutoBattlePanel.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/consume.h"
#include "protocol/ids/guild_craft.h"
#include "protocol/ids/match_room.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class RoomsJourney : public ClientJourney {
  protected:
    // A Monday, a day of the guild war; the clocks stand at its noon until moved.
    const support::FrozenDay day_{{2025, 12, 29}};

    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        ASSERT_TRUE(tap("选择服务器"));
        ASSERT_TRUE(tap(kServer));
        ASSERT_TRUE(until([&] { return shows(kServer); }));
        ASSERT_TRUE(tap("开始游戏"));
        ASSERT_TRUE(
            until([&] { return game::MainPanel::curMainPanel() != nullptr && shows("386W"); }));
        ASSERT_TRUE(closeTheSignIn());
        play(3);
    }
    void openTheRooms() {
        ASSERT_TRUE(tap(named("managermatch")));
        ASSERT_TRUE(until([&] { return shows("星火房1") && shows("第 1 页"); }));
    }
};

TEST_F(RoomsJourney, PagingBuyingMatchesAndAnAutoBattleToItsRewards) {
    startAtTheHub();
    openTheRooms();
    EXPECT_EQ(lastField(msg::MatchList, "page"), "1");
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomAutoInfo) == 1; }));
    ASSERT_TRUE(tap("下一页"));
    ASSERT_TRUE(until([&] { return shows("第 2 页") && shows("远航首领房10"); }));
    EXPECT_EQ(lastField(msg::MatchList, "page"), "2");
    ASSERT_TRUE(tap("上一页"));
    ASSERT_TRUE(until([&] { return shows("第 1 页") && shows("星火房1"); }));

    ASSERT_TRUE(tap("购买"));
    ASSERT_TRUE(until([&] { return shows("今日还可购买 3 场"); }));
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(until([&] { return server->count(msg::ConsumeBuyMatchNum) == 1; }));
    EXPECT_EQ(lastField(msg::ConsumeBuyMatchNum, "num"), "1");
    ASSERT_TRUE(until([&] { return shows("8/10"); }));

    ASSERT_TRUE(tap("自动挂机"));
    ASSERT_TRUE(until([&] { return shows("经理赛挂机"); }));
    ASSERT_TRUE(tap("最多"));
    ASSERT_TRUE(tap("开始挂机"));
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomAutoStart) == 1; }));
    EXPECT_EQ(lastField(msg::MatchRoomAutoStart, "matchNums"), "8");
    ASSERT_TRUE(until([&] { return shows("00:40:00"); }));
    shot("manager_autobattle_running");

    engine::testclock::advance(std::chrono::seconds(900));
    ASSERT_TRUE(tap("停止挂机"));
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomAutoEnd) == 1; }));
    ASSERT_TRUE(until([&] { return shows("+189"); }));
    ASSERT_TRUE(tap("领取奖励"));
    ASSERT_TRUE(until([&] { return server->count(msg::MatchRoomAutoGetReward) == 1; }));
    ASSERT_TRUE(until([&] { return shows("获得经理经验189和球员经验189"); }));
    ASSERT_TRUE(
        until([] { return game::ManagerAutoBattlePanel::curManagerAutoBattlePanel() == nullptr; }));
    // The three matches the auto battle played are gone from the day's.
    ASSERT_TRUE(until([&] { return shows("第 1 页") && shows("5/10"); }));
}

TEST_F(RoomsJourney, TheSchedulesJoinAsksForTheWarsStateAndOpensTheSignUpOrTheWar) {
    startAtTheHub();
    const auto openTheSchedule = [&] {
        return tap(named("act", named("managermatch")->parent()->getChildByTag(109))) &&
               until([&] { return shows("活动日程") && shows("公会战"); });
    };
    ASSERT_TRUE(openTheSchedule());
    shot("activity_schedule");
    // Not signed up: the sign-up page takes the schedule's place.
    ASSERT_TRUE(tap("参 加"));
    ASSERT_TRUE(until([&] { return server->count(msg::GuildCraftCheck) == 1; }));
    ASSERT_TRUE(until([&] { return shows("报名参战"); }));
    EXPECT_FALSE(shows("活动日程"));
    ASSERT_TRUE(tap(window("activity_lg_apply_1")->getCloseButton()));
    // The war on: the club joins it and its page opens.
    server->reply(msg::GuildCraftCheck, R"({"state": 5})");
    server->reply(msg::GuildCraftJoin, R"({"sectId": 3})");
    ASSERT_TRUE(openTheSchedule());
    const std::size_t joins = server->count(msg::GuildCraftJoin);
    ASSERT_TRUE(tap("参 加"));
    ASSERT_TRUE(until([&] { return server->count(msg::GuildCraftJoin) > joins; }));
    ASSERT_TRUE(until([&] { return window("activity_lg_Competition") != nullptr; }));
    EXPECT_FALSE(shows("活动日程"));
    ASSERT_TRUE(tap(window("activity_lg_Competition")->getCloseButton()));
    server->forget(msg::GuildCraftCheck);
    server->forget(msg::GuildCraftJoin);
    // Another day's sign-up is not open today.
    ASSERT_TRUE(openTheSchedule());
    ASSERT_TRUE(tap("周三"));
    ASSERT_TRUE(until([&] { return !shows("参 加"); }));
    EXPECT_TRUE(shows("公会战"));
}

}  // namespace
}  // namespace journeys
