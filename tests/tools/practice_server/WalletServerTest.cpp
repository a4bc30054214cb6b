// One account's figures across its features: what one window spends is gone from what
// another window's price is checked against, the role data and the hub's refresh show the
// same figures, and what the mall sells lands in the bag.
#include <gtest/gtest.h>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "MarketRules.h"
#include "SponsorRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/items.h"
#include "protocol/ids/login.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/sponsor.h"
#include "support/FrozenDay.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using support::textDictionary;

class WalletServerTest : public practice_test::AccountServerTest {
  protected:
    WalletServerTest() : AccountServerTest("钱包经理") {}
    uint16_t buy(GameClient& client, const char* good, const char* count) {
        return resultOf(client, msg::MallBuyInGame,
                        textDictionary({{"commodityId", good}, {"num", count}}));
    }
    std::string figure(GameClient& client, uint16_t reply, const char* key) {
        uint16_t result = 0;
        return ask(client, reply, result)->text(key);
    }
    // The bag's count of the item kind, and its name.
    std::pair<std::string, std::string> held(GameClient& client, int64_t kind) {
        uint16_t result = 0;
        const auto bag = ask(client, msg::ItemList, result);
        for (engine::Dictionary& stack : engine::dictionariesOf(bag->array("items")))
            if (stack.int64Value("itemInfoId") == kind)
                return {stack.text("nums"), stack.text("itemInfoName")};
        return {"0", ""};
    }

    support::FrozenDay day{{2026, 3, 14}};
};

TEST_F(WalletServerTest, MoneySpentInTheMallIsGoneFromWhatTheGroupPurchaseMayTake) {
    auto client = loggedIn("qelmor901");
    EXPECT_EQ(buy(*client, "21100001", "3"), 0);   // 2 400 000
    EXPECT_EQ(buy(*client, "21000002", "10"), 0);  // 1 200 000
    EXPECT_EQ(buy(*client, "21000004", "1"), 0);   // 10 000
    EXPECT_EQ(buy(*client, "21000001", "3"), 0);   // 60 000
    EXPECT_EQ(figure(*client, msg::AutoManagerInfo, "money"), "190000");
    EXPECT_EQ(figure(*client, msg::PlayerGameData, "money"), "190000") << "both replies agree";

    EXPECT_EQ(buy(*client, "5101", "1"), practice::kTooLittleMoney)
        << "the group purchase's 200 000 is more than is left";
    EXPECT_EQ(resultOf(*client, msg::SponsorGet), 0);  // 125 000
    EXPECT_EQ(buy(*client, "5101", "1"), 0);
    EXPECT_EQ(figure(*client, msg::AutoManagerInfo, "money"), "115000");
    EXPECT_EQ(buy(*client, "21000008", "3"), practice::kMarketNoMoney)
        << "and the mall sees what the group purchase took";
}

TEST_F(WalletServerTest, WhatTheMallSellsIsInTheBag) {
    auto client = loggedIn("qelmor902");
    ASSERT_EQ(held(*client, 30000000).first, "1");
    EXPECT_EQ(buy(*client, "21000008", "1"), 0);
    EXPECT_EQ(held(*client, 30000000).first, "2") << "the training pack joins its stack";
    EXPECT_EQ(buy(*client, "21000001", "2"), 0);
    EXPECT_EQ(held(*client, 60000020), std::make_pair(std::string("2"), std::string("体力药水")))
        << "a kind the bag did not hold comes with its name";
}

}  // namespace
