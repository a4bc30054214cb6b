// A new club's gifts: the player takes the first purchase's gift from the hub, a share of
// the fund and the day's next-day gift from the activity hub, and after logging out and in
// finds every one of them still taken; the guild war's tile leads to its state.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/economy/activities/ActivityMainPanel.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/first_buy.h"
#include "protocol/ids/foundation.h"
#include "protocol/ids/guild_craft.h"
#include "support/SceneSearch.h"
#include "ui/lists/GridCell.h"
#include "ui/lists/GridControl.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

// Works through the hub's own controls, found by name or tag, so the base class must have brought
// the hub up before these helpers are called.
class ActivityJourney : public ClientJourney {
  protected:
    bool openActivities() {
        return tap(named("act", named("dock"))) &&
               until([&] { return window(game::ActivityMainPanel::kLayout) != nullptr; });
    }
    // Null while the corner or the button is missing. A button that is found may still be hidden,
    // so callers check isVisible() themselves.
    engine::Node* firstPurchaseButton() const {
        engine::Node* corner = hub()->getChildByTag(game::MainPanel::kTopLeft);
        return corner ? corner->getChildByTag(game::MainPanel::kFirstPurchase) : nullptr;
    }
    void closeAll() {
        // Names with no window open are skipped, so one call serves after each gift. The activity
        // hub comes last: a tap goes to a point on the screen, and a window in front of it has to
        // go first.
        for (const char* name : {"activity_firstpay", "activity_fund", "activity_nextawards",
                                 "activity_lg_apply_1", game::ActivityMainPanel::kLayout.data()})
            if (ui::Panel* shown = window(name)) tap(shown->getCloseButton());
        settle();
    }
};

TEST_F(ActivityJourney, TheGiftsTakenStayTakenAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logIn();
    ASSERT_TRUE(closeTheSignIn());

    ASSERT_TRUE(until([&] { return firstPurchaseButton() && firstPurchaseButton()->isVisible(); }));
    ASSERT_TRUE(tap(firstPurchaseButton()));
    ASSERT_TRUE(until([&] { return shows("领取奖励"); }));
    ASSERT_TRUE(tap("领取奖励"));
    ASSERT_TRUE(until([&] { return shows("首充礼包已领取"); }));
    shot("first_purchase_taken");
    closeAll();

    ASSERT_TRUE(openActivities());
    shot("activity_hub");
    ASSERT_TRUE(tapActivityTile(game::kFund));
    ASSERT_TRUE(until([&] { return shows("第 3 档基金"); }));
    ASSERT_TRUE(tap("领 取"));
    ASSERT_TRUE(until([&] { return shows("已领取"); }));
    // Exactly one claim, so a tap that sent the request twice would fail here.
    EXPECT_EQ(server->count(msg::FoundationAccept), 1u);
    shot("fund_share_taken");
    closeAll();

    ASSERT_TRUE(openActivities());
    ASSERT_TRUE(tapActivityTile(game::kNextDayGifts));
    ASSERT_TRUE(until([&] { return shows("新秀礼包"); }));
    ASSERT_TRUE(tap("领 取"));
    ASSERT_TRUE(until([&] { return shows("已领取"); }));
    shot("next_day_gift_taken");
    closeAll();

    ASSERT_TRUE(openActivities());
    ASSERT_TRUE(tapActivityTile(game::kGuildWar));
    // These two only EXPECT, so closeAll() still runs if the tile does not answer.
    EXPECT_TRUE(until([&] { return server->count(msg::GuildCraftCheck) == 1; }));
    EXPECT_TRUE(until([&] { return window("activity_lg_apply_1") != nullptr; }));
    closeAll();

    // The server's counts run on across logins, so the wait after the second login needs this
    // earlier count. Without it, requests from the first login would satisfy the wait at once.
    const std::size_t asked = server->count(msg::FirstBuyInfo);
    logOut();
    logIn();
    ASSERT_TRUE(closeTheSignIn());
    ASSERT_TRUE(until([&] { return server->count(msg::FirstBuyInfo) > asked; }));
    // The count shows only that the request reached the server. The answer still has to come back
    // and be drawn before a hidden button means anything.
    settle();
    EXPECT_FALSE(firstPurchaseButton()->isVisible()) << "the hub offers the taken gift no more";
    ASSERT_TRUE(openActivities());
    ASSERT_TRUE(tapActivityTile(game::kFund));
    EXPECT_TRUE(until([&] { return shows("已领取"); })) << "the fund's share";
    closeAll();
    ASSERT_TRUE(openActivities());
    ASSERT_TRUE(tapActivityTile(game::kNextDayGifts));
    EXPECT_TRUE(until([&] { return shows("新秀礼包") && shows("已领取"); })) << "the day's gift";
    // Checked after the wait above, because the words would also be absent from a page not yet
    // filled.
    EXPECT_FALSE(shows("领 取"));
}

}  // namespace
}  // namespace journeys
