// The practice server's equipment for one account: what a piece may not do (be put on a
// player of the wrong level or position, be sold while worn or with chips), points and
// money spent and earned, and another account's pieces untouched.
#include <gtest/gtest.h>

#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using practice_test::replyFields;
using support::textDictionary;

// What a new account starts with; the expected balance is worked out from it.
constexpr int64_t kMoney = 3860000;

class EquipmentServerTest : public practice_test::AccountServerTest {
  protected:
    EquipmentServerTest() : AccountServerTest("装备经理") {}
    // The ids of the pieces the player wears, joined with commas. Comparing the whole text
    // therefore also proves that nothing else is worn: a second piece would give a text such as
    // 1005,1006.
    std::string wornBy(GameClient& client, const char* playerId) {
        uint16_t result = 0;
        const auto worn =
            ask(client, msg::EquipGetUserSingle, result, textDictionary({{"playerId", playerId}}));
        std::string eids;
        for (const engine::Dictionary& piece :
             engine::dictionariesOf(worn ? worn->array("equipListInfos") : nullptr))
            eids += (eids.empty() ? "" : ",") + piece.text("eid");
        return eids;
    }
};

TEST_F(EquipmentServerTest, APieceGoesOnlyWhereItMayAndChangesStayWithTheAccount) {
    auto client = loggedIn("qelmor601");
    // Each row is a request that must be refused. A request that needs a single field repeats its
    // pair, so that all rows share one shape. The rows run in turn on the same account, so a
    // refusal that changed something could upset the steps after the loop.
    struct Case {
        uint16_t id;
        const char* field1;
        const char* value1;
        const char* field2;
        const char* value2;
        uint16_t result;
    } cases[] = {
        {msg::EquipHave, "playerId", "114", "eid", "1006", 30302},  // level 45, he is 44
        {msg::EquipHave, "playerId", "101", "eid", "1006", 30303},  // a forward's, he guards
        {msg::EquipHave, "playerId", "100", "eid", "4242", 30304},
        {msg::EquipSale, "eid", "1001", "eid", "1001", 30301},  // on the manager's player
        {msg::EquipSale, "eid", "1005", "eid", "1005", 30310},  // a chip in it
        {msg::EquipOff, "eid", "1004", "eid", "1004", 30316},   // on nobody
        {msg::CommonExchangeShopBuy, "id", "100200", "id", "100200", 30307},
        {msg::CommonExchangeShopBuyBack, "id", "1001", "id", "1001", 30403},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            resultOf(*client, c.id, textDictionary({{c.field1, c.value1}, {c.field2, c.value2}})),
            c.result)
            << c.id << " " << c.value1;

    // 1006 was refused to two players above and must still be free to wear.
    EXPECT_EQ(
        resultOf(*client, msg::EquipHave, textDictionary({{"playerId", "103"}, {"eid", "1006"}})),
        0);
    EXPECT_EQ(wornBy(*client, "103"), "1006");
    // 1005 has a chip in it, which bars its sale but not its wearing. It takes the place of 1006
    // instead of being refused or worn beside it.
    EXPECT_EQ(
        resultOf(*client, msg::EquipHave, textDictionary({{"playerId", "103"}, {"eid", "1005"}})),
        0);
    EXPECT_EQ(wornBy(*client, "103"), "1005") << "one wristband a player";

    auto other = loggedIn("qelmor602");
    // Player 103 of another account wears nothing, although he has the same id.
    EXPECT_EQ(wornBy(*other, "103"), "");
}

TEST_F(EquipmentServerTest, PointsAndMoneyGoWithExchangesSalesAndPurchases) {
    auto client = loggedIn("qelmor603");
    // Four exchanges cost 2800 of the 3000 points, and the 200 left do not pay for a fifth.
    for (int i = 0; i < 4; ++i)  // 700 points each of the 3000
        EXPECT_EQ(resultOf(*client, msg::CommonExchangeShopBuy, textDictionary({{"id", "100087"}})),
                  0);
    EXPECT_EQ(resultOf(*client, msg::CommonExchangeShopBuy, textDictionary({{"id", "100087"}})),
              12028)
        << "200 points left";

    // 1004 is worn by nobody and so may be sold; the sale brings in 6000.
    EXPECT_EQ(resultOf(*client, msg::EquipSale, textDictionary({{"eid", "1004"}})), 0);
    uint16_t result = 0;
    const auto bought = ask(*client, msg::EquipQuickBuy, result,
                            textDictionary({{"equipId", "50012"}, {"playerId", "102"}}));
    ASSERT_EQ(result, 0);
    EXPECT_EQ(bought->text("useMoney"), "30000");
    // Buying this way also puts the piece on the player. Its id depends on the four exchanges
    // above, which added the first four pieces, so changing their number changes the id expected
    // here.
    EXPECT_EQ(wornBy(*client, "102"), "5005") << "the fifth piece that joined the club";
    const auto figures = ask(*client, msg::AutoManagerInfo, result);
    // 3860000 + 6000 - 30000 = 3836000; the exchanges cost points and leave the money alone.
    EXPECT_EQ(figures->int64Value("money"), kMoney + 6000 - 30000);

    const auto sales =
        ask(*client, msg::CommonExchangeShopSaleList, result, textDictionary({{"type", "2"}}));
    ASSERT_TRUE(sales && sales->array("items"));
    EXPECT_EQ(sales->array("items")->count(), 3u) << "the two of the data files and the jersey";
}

}  // namespace
