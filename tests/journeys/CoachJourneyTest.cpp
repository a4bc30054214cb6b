// The team coaching as a player meets it: from the day's liveness task to the coaching page,
// an exercise chosen, a training bought and the coach changed, all still there after logging
// out and in, and then the captain's training with its three steps.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "protocol/ids/coach.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class CoachJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2026, 5, 12}};
    // The sign-in that comes up with the hub, on its liveness tab, the list moved on to the
    // coaching task at its end.
    void openTheCoaching() {
        ASSERT_TRUE(until([&] { return window("activity_signin") != nullptr; }));
        ASSERT_TRUE(tap("活跃度"));
        ASSERT_TRUE(until([&] { return shows("商城购物") && shows("每日签到"); }));
        ASSERT_TRUE(drag(find("商城购物"), find("每日签到")));
        ASSERT_TRUE(tap("教练特训"));
        ASSERT_TRUE(until([&] { return window("coach_main") && shows("银湾海燕"); }));
        settle();
    }
};

TEST_F(CoachJourney, TheTeamsCoachingIsKeptAcrossALogoutAndTrainsOnIt) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logIn();
    openTheCoaching();
    EXPECT_TRUE(until([&] { return shows("韩立言") && shows("基础训练LV.1") && shows("3/5"); }));
    EXPECT_TRUE(shows("墨谷山猫")) << "the account's friends are its team";

    ASSERT_TRUE(tap("选择训练"));
    ASSERT_TRUE(tap("基础训练LV.2"));
    ASSERT_TRUE(tap("选择"));
    ASSERT_TRUE(
        until([&] { return !shows("选择训练项目") && shows("每轮 训练点 240  经验 240"); }));
    EXPECT_EQ(lastField(msg::ChangeCoachMethod, "exerciseId"), "5");
    ASSERT_TRUE(tap("购买次数"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("4/5"); }));
    ASSERT_TRUE(tap("更换教练"));
    ASSERT_TRUE(tap("确 定"));
    ASSERT_TRUE(until([&] { return shows("教练 贺远山 Lv.3") && shows("160%"); }))
        << "his slot names the new coach, and the page his rates";
    settle(3);  // the toasts go
    shot("coach_chosen");
    ASSERT_TRUE(tap(window("coach_main")->getCloseButton()));

    logOut();
    logIn();
    openTheCoaching();
    EXPECT_TRUE(until([&] { return shows("贺远山") && shows("基础训练LV.2") && shows("4/5"); }))
        << "the coach, the exercise and the bought training stay";

    ASSERT_TRUE(tap("开始特训"));
    // 240 a round at the second level, the excellent round at 160% of it.
    EXPECT_TRUE(until([&] { return shows("本次共获得 训练点 864  经验 864") && shows("3/5"); }));
    settle(3);
    shot("coach_trained");
}

}  // namespace
}  // namespace journeys
