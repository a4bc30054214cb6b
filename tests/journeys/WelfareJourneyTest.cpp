// The day's welfare: the player draws the login lottery, takes a growth pack and a seven-day
// gift, and finds all three still done after logging out and in again. The activity hub's
// cells open these windows by name, as the journey does.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/gifts.h"
#include "support/FrozenDay.h"
#include "support/SceneSearch.h"
#include "ui/page/Panel.h"
#include "ui/page/SubPage.h"

namespace journeys {
namespace {

constexpr const char* kServer = "练习一区 星光球馆";

class WelfareJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2026, 5, 2}};
    void logInToTheHub() {
        logIn();
        ASSERT_TRUE(until([&] { return window("activity_signin") != nullptr; }));
        ASSERT_TRUE(closeTheSignIn());
    }
    // From the hub's activity button (the activity hub stays open under what it opened) and
    // the activity's tile, as a player opens it.
    bool openFromTheActivities(int actId) {
        if (!window(game::ActivityMainPanel::kLayout) && !tap(named("act", named("dock"))))
            return false;
        return until([&] { return window(game::ActivityMainPanel::kLayout) != nullptr; }) &&
               tapActivityTile(actId);
    }
    bool openWelfare() {
        return openFromTheActivities(game::kWelfare) && until([&] { return shows("初级训练卡"); });
    }
    // The take button in the row of that day's gift, or null when it has none.
    engine::Node* takeButtonOfDay(std::string_view day) const {
        engine::Node* row = find(day);
        while (row && !dynamic_cast<ui::SubPage*>(row)) row = row->parent();
        if (!row) return nullptr;
        return support::findFirst(
            row, [](engine::Node* node) { return support::showsText(node, "领 取"); },
            support::Hidden::skipped);
    }
    void closeAll(std::string_view layout) {
        if (ui::Panel* shown = window(layout)) tap(shown->getCloseButton());
        settle();
    }
};

TEST_F(WelfareJourney, ADrawAPackAndADayGiftStayTakenAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    ASSERT_TRUE(tap("选择服务器"));
    ASSERT_TRUE(tap(kServer));
    logInToTheHub();

    ASSERT_TRUE(openWelfare());
    ASSERT_TRUE(shows("今日免费抽奖 1 次"));
    ASSERT_TRUE(tap("开始抽奖"));
    play(3.0);
    EXPECT_TRUE(until([&] { return shows("恭喜您获得 高级训练卡"); }));
    EXPECT_EQ(server->count(msg::GiftEveryDayLoginGet), 1u);
    shot("welfare_drawn");
    ASSERT_TRUE(tap("成长礼包"));
    ASSERT_TRUE(until([&] { return shows("当前礼包：20级"); }));
    ASSERT_TRUE(tap("领 取"));
    ASSERT_TRUE(until([&] { return shows("当前礼包：30级"); }));
    closeAll("welfare_levelup");

    ASSERT_TRUE(openFromTheActivities(game::kSevenDayTargets));
    ASSERT_TRUE(until([&] { return shows("第二天礼包"); }));
    EXPECT_FALSE(takeButtonOfDay("第1天")) << "the first day's gift is taken";
    ASSERT_TRUE(tap(takeButtonOfDay("第2天")));
    ASSERT_TRUE(until([&] { return server->count(msg::Gift7DayGet) == 1; }));
    EXPECT_TRUE(until([&] { return shows("领取成功，礼包已放入背包"); }));
    closeAll("activity_7daytarget");
    closeAll("activity_main");  // the activity hub covers the hub's top bar and its settings

    logOut();
    logInToTheHub();
    ASSERT_TRUE(openWelfare());
    EXPECT_TRUE(shows("今日免费抽奖 0 次")) << "the day's free draw is used";
    ASSERT_TRUE(tap("成长礼包"));
    EXPECT_TRUE(until([&] { return shows("当前礼包：30级"); })) << "the 20 pack stays taken";
    closeAll("welfare_levelup");
    ASSERT_TRUE(openFromTheActivities(game::kSevenDayTargets));
    ASSERT_TRUE(until([&] { return shows("第二天礼包"); }));
    EXPECT_FALSE(takeButtonOfDay("第2天")) << "the second day's gift stays taken";
}

}  // namespace
}  // namespace journeys
