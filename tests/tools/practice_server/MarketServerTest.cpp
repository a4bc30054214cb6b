// The practice server's market for one account: a purchase lowers the good's stock and the
// manager's money in every later reply, and what is not on sale, sold out or too dear is
// refused without spending; another account still has the whole stock and its money.
#include <gtest/gtest.h>

#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "MarketRules.h"
#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/login.h"
#include "protocol/ids/mall.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using support::textDictionary;

constexpr int64_t kStartMoney = 3860000;

class MarketServerTest : public practice_test::AccountServerTest {
  protected:
    MarketServerTest() : AccountServerTest("商城经理") {}
    uint16_t buy(GameClient& client, const char* id, const char* num) {
        return resultOf(client, msg::MallBuyInGame,
                        textDictionary({{"commodityId", id}, {"num", num}}));
    }
    int64_t money(GameClient& client) {
        uint16_t result = 0;
        return ask(client, msg::AutoManagerInfo, result)->int64Value("money");
    }
    // The good's field as the list of the id answers it; -1 when the good is not listed.
    int64_t field(GameClient& client, uint16_t list, const char* id, const char* name) {
        uint16_t result = 0;
        const auto reply = ask(client, list, result);
        for (const engine::Dictionary& good :
             engine::dictionariesOf(reply ? reply->array("data") : nullptr))
            if (good.text("commodityId") == id) return good.int64Value(name);
        return -1;
    }
};

TEST_F(MarketServerTest, APurchaseLowersTheStockAndTheMoneyOfItsAccountOnly) {
    auto client = loggedIn("qelmor801");
    EXPECT_EQ(buy(*client, "21000008", "2"), 0);
    EXPECT_EQ(field(*client, msg::MallcList, "21000008", "remainNum"), 3);
    EXPECT_EQ(money(*client), kStartMoney - 2 * 50000);
    EXPECT_EQ(buy(*client, "21100002", "1"), 0) << "a time-limited good";
    EXPECT_EQ(field(*client, msg::MallTLCList, "21100002", "remainNum"), 4);
    EXPECT_EQ(money(*client), kStartMoney - 2 * 50000 - 60000);
    uint16_t result = 0;
    EXPECT_EQ(ask(*client, msg::PlayerGameData, result)->int64Value("money"), kStartMoney - 160000)
        << "the login's data too";

    auto other = loggedIn("qelmor802");
    EXPECT_EQ(field(*other, msg::MallcList, "21000008", "remainNum"), 5);
    EXPECT_EQ(money(*other), kStartMoney);
}

TEST_F(MarketServerTest, WhatIsNotOnSaleSoldOutOrTooDearIsRefusedAndCostsNothing) {
    auto client = loggedIn("qelmor803");
    EXPECT_EQ(buy(*client, "21999999", "1"), practice::kGoodNotOnSale);
    EXPECT_EQ(buy(*client, "21000008", "0"), practice::kGoodSoldOut);
    EXPECT_EQ(buy(*client, "21000008", "-1"), practice::kGoodSoldOut);
    EXPECT_EQ(buy(*client, "21000008", "6"), practice::kGoodSoldOut);
    EXPECT_EQ(buy(*client, "21000005", "1"), practice::kMarketNoMoney);
    EXPECT_EQ(money(*client), kStartMoney);
    EXPECT_EQ(buy(*client, "21000008", "5"), 0);
    EXPECT_EQ(buy(*client, "21000008", "1"), practice::kGoodSoldOut) << "none left";
    EXPECT_EQ(field(*client, msg::MallcList, "21000008", "remainNum"), 0);
    // Three S cards and ten C cards leave 10 000, too little for a stamina potion.
    EXPECT_EQ(buy(*client, "21100001", "3"), 0);
    EXPECT_EQ(buy(*client, "21000002", "11"), practice::kGoodSoldOut);
    EXPECT_EQ(buy(*client, "21000002", "10"), 0);
    EXPECT_EQ(money(*client), 10000);
    EXPECT_EQ(buy(*client, "21000001", "1"), practice::kMarketNoMoney);
    EXPECT_EQ(buy(*client, "21000004", "1"), 0) << "exactly what is left";
    EXPECT_EQ(money(*client), 0);
}

TEST_F(MarketServerTest, TheTimeLimitedGoodsEndHoursAfterTheList) {
    auto client = loggedIn("qelmor804");
    const int64_t limit = field(*client, msg::MallTLCList, "21100001", "limitTime");
    const int64_t now = engine::wallSeconds();
    EXPECT_GE(limit, now + 10800 - 5);
    EXPECT_LE(limit, now + 10800 + 5);
}

}  // namespace
