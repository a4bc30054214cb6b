// Shopping at the market: the player buys the training pack with team money, sees the top
// bar's money go down, is refused a good he cannot afford, and after logging out and in
// finds the money still spent and one pack fewer in stock.
#include <gtest/gtest.h>

#include "ClientJourney.h"
#include "game/hub/MainPanel.h"
#include "protocol/ids/mall.h"
#include "support/FrozenDay.h"
#include "ui/page/Panel.h"

namespace journeys {
namespace {

class MarketJourney : public ClientJourney {
  protected:
    const support::FrozenDay day_{{2026, 5, 12}};
    void logInPastTheSignIn() {
        logIn();
        ASSERT_TRUE(closeTheSignIn());
    }
    bool openMarket() {
        return tap(hub()->getControlByName("market", hub()->getControlByName("dock"))) &&
               until([&] { return window("market_main") && shows("超值训练礼包"); });
    }
};

TEST_F(MarketJourney, ABoughtPackLeavesTheMoneySpentAndTheStockLowerAfterLoggingInAgain) {
    server->addRole("qelmor10001", "老经理");
    start();
    chooseThePracticeZone();
    logInPastTheSignIn();
    ASSERT_TRUE(until([&] { return shows("386W"); }));

    ASSERT_TRUE(openMarket());
    EXPECT_TRUE(shows("剩余 03:00:00")) << "the time-limited goods count down";
    ASSERT_TRUE(tap("豪华球馆礼包"));
    ASSERT_TRUE(tap("购买"));
    ASSERT_TRUE(until([&] { return shows("您的资金不足"); }));
    ASSERT_TRUE(tap("取消"));
    settle();
    EXPECT_TRUE(shows("386W")) << "a refusal spends nothing";

    ASSERT_TRUE(tap("超值训练礼包"));
    ASSERT_TRUE(until([&] { return shows("单价 50000 资金"); }));
    shot("market_buy_pack");
    ASSERT_TRUE(tap("购买"));
    ASSERT_TRUE(until([&] { return server->count(msg::MallBuyInGame) == 2; }));
    EXPECT_EQ(lastField(msg::MallBuyInGame, "commodityId"), "21000008");
    ASSERT_TRUE(until([&] { return shows("381W"); })) << "the top bar asked again";
    ASSERT_TRUE(until([&] { return shows("库存 4"); }));
    shot("market_after_buying");
    ASSERT_TRUE(tap(window("market_main")->getCloseButton()));

    logOut();
    logInPastTheSignIn();
    EXPECT_TRUE(until([&] { return shows("381W"); })) << "still spent";
    ASSERT_TRUE(openMarket());
    EXPECT_TRUE(until([&] { return shows("库存 4"); }));
}

}  // namespace
}  // namespace journeys
