// The guild war as a league member lives it on a war day: into the league that takes him at
// once, the schedule's join button to the sign-up page, the league signed up there, then the
// same button into the war, where he takes a higher fighter's place and watches the fight
// on the score bar; logged out and in again, the war still has him in that place.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "engine/core/Array.h"
#include "protocol/ids/guild_craft.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace journeys {
namespace {

class GuildWarJourney : public ClientJourney {
  protected:
    // A Monday, a day of the guild war; the clocks stand at its noon.
    const support::FrozenDay day_{{2025, 12, 29}};

    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(closeTheSignIn()) << "the day's sign-in comes up with the hub";
        play(3);
    }
    void startAtTheHub() {
        server->addRole("qelmor10001", "老经理");
        start();
        chooseThePracticeZone();
        logInToTheHub();
    }
    bool joinTheLeague() {
        if (!tap(named("league")) || !tap("星河联盟【星河】") || !tap("确 定")) return false;
        if (!until([&] { return shows("联盟商店"); })) return false;
        return closeWindow("league_main");
    }
    bool closeWindow(std::string_view name) {
        ui::Panel* open = window(name);
        if (!open || !tap(open->getCloseButton())) return false;
        play(1);
        return true;
    }
    // The schedule's join button on its guild war row.
    bool joinFromTheSchedule() {
        return tap(named("act", named("managermatch")->parent()->getChildByTag(109))) &&
               until([&] { return shows("公会战"); }) && tap("参 加");
    }
};

TEST_F(GuildWarJourney, SigningUpThenTakingAPlaceThatStaysAfterLoggingInAgain) {
    startAtTheHub();
    ASSERT_TRUE(joinTheLeague());

    ASSERT_TRUE(joinFromTheSchedule());
    ASSERT_TRUE(until([&] { return shows("报名参战") && shows("烈焰王朝"); }));
    EXPECT_EQ(server->count(msg::GuildCraftCheck), 1u);
    ASSERT_TRUE(tap("报名参战"));
    ASSERT_TRUE(until([&] { return shows("联盟已报名，开战后从活动日程进入战场"); }));
    EXPECT_EQ(server->count(msg::GuildCraftReg), 1u);
    shot("guild_war_signed_up");
    ASSERT_TRUE(closeWindow("activity_lg_apply_1"));

    ASSERT_TRUE(joinFromTheSchedule());
    ASSERT_TRUE(until([&] { return shows("熔岩巨石") && shows("第8名") && shows("卡片 冰冻"); }));
    EXPECT_FALSE(shows("活动日程")) << "the schedule gave way to the war";
    ASSERT_TRUE(tap("熔岩巨石"));
    ASSERT_TRUE(until([&] { return server->count(msg::GuildCraftFight) == 1; }));
    EXPECT_EQ(lastField(msg::GuildCraftFight, "ranking"), "5");
    ASSERT_TRUE(until([&] {
        return findContaining("您挑战了 熔岩巨石，挑战胜利，成功的抢夺了 熔岩巨石 的排名！");
    }));
    play(3);
    EXPECT_TRUE(shows("第1节")) << "the fight plays on the score bar";
    shot("guild_war_fight");
    ASSERT_TRUE(closeWindow("activity_lg_Competition"));

    logOut();
    logInToTheHub();
    ASSERT_TRUE(joinFromTheSchedule());
    ASSERT_TRUE(until([&] { return shows("熔岩巨石") && shows("卡片 冰冻"); }));
    ui::Panel* war = window("activity_lg_Competition");
    ASSERT_TRUE(war && war->getPage() && war->getPage()->getRootDict());
    const engine::Array* path = war->getPage()->getRootDict()->array("roleList");
    ASSERT_TRUE(path && path->count() == 10u);
    EXPECT_EQ(path->dictAt(4)->text("managerName"), "老经理") << "the fifth place is his";
    EXPECT_EQ(path->dictAt(4)->text("rank"), "5");
    EXPECT_EQ(path->dictAt(9)->text("managerName"), "熔岩巨石") << "sixth, back along row two";
}

}  // namespace
}  // namespace journeys
