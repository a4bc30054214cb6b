// The day's welfare: the player draws the login lottery, takes a growth pack and a seven-day
// gift, finds all three still done after logging out and in again, and opens the growth pack
// in the bag into what it lists. The activity hub's
// cells open these windows by name, as the journey does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ClientJourney.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/hub/MainPanel.h"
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
    // A figure of the hub's top bar (money in ten thousands).
    long topBar(const char* key) const {
        const engine::Dictionary* root = hub() ? hub()->getRootDict() : nullptr;
        return root ? std::atol(root->text(key).c_str()) : -1;
    }
    // The text shown in the bag window (the lottery's wheel names the same items).
    engine::Node* inTheBag(std::string_view text) const {
        return support::findFirst(
            window("inventory"), [&](engine::Node* node) { return support::showsText(node, text); },
            support::Hidden::skipped);
    }
    // The count the bag's cell of the item shows ("×3").
    std::string heldInTheBag(std::string_view item) const {
        engine::Node* name = inTheBag(item);
        engine::Node* count = support::findFirst(name ? name->parent() : nullptr, [](auto* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label && label->string().starts_with("×");
        });
        return count ? dynamic_cast<engine::Label*>(count)->string() : "";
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
    closeAll("activity_7daytarget");
    closeAll("activity_main");

    // The packs in the bag open into what they list: the starter pack first (its cards join
    // their stack), then the growth pack taken; the top bar under the bag shows the figures.
    const long money = topBar("_money"), tickets = topBar("_ticket");
    ASSERT_TRUE(tap(named("package")));
    ASSERT_TRUE(until([&] { return inTheBag("新手礼包") != nullptr; }));
    for (const char* pack : {"新手礼包", "20级成长礼包"}) {
        settle();
        ASSERT_TRUE(tap(inTheBag(pack))) << pack << " is in the bag";
        ASSERT_TRUE(until([&] { return shows("拥有 1 个"); })) << pack;
        ASSERT_TRUE(tap("使用"));
        ASSERT_TRUE(until([&] { return !window("inventory_lv3_use"); })) << "closed once opened";
        play(1);  // the page's closing slide
        EXPECT_TRUE(until([&] { return !inTheBag(pack); })) << pack << " opened once";
    }
    EXPECT_EQ(heldInTheBag("初级训练卡"), "×7") << "the bag's five and the starter pack's two";
    EXPECT_EQ(heldInTheBag("中级训练卡"), "×8") << "the bag's three and the growth pack's five";
    shot("welfare_growth_pack_opened");
    EXPECT_TRUE(until([&] { return topBar("_money") == money + 2; }))
        << "资金×20000 on " << money << "W: " << topBar("_money") << "W";
    EXPECT_EQ(topBar("_ticket"), tickets + 20) << "球券×20";
}

}  // namespace
}  // namespace journeys
