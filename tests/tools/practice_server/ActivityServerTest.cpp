// The practice server's activity gifts for one account: each is taken once and shows taken
// in the next list, the fund waits for the first purchase's gift, a next-day gift waits for
// its day, and another account still has them all.
#include <gtest/gtest.h>

#include <string>

#include "AccountServerTest.h"
#include "ActivityRules.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "protocol/ids/first_buy.h"
#include "protocol/ids/foundation.h"
#include "protocol/ids/gifts.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using support::textDictionary;

class ActivityServerTest : public practice_test::AccountServerTest {
  protected:
    ActivityServerTest() : AccountServerTest("活动经理") {}
    // The list's element whose field holds the value, as the list request answers it.
    engine::Ref<engine::Dictionary> listed(GameClient& client, uint16_t id, const char* list,
                                           const char* field, const char* value) {
        uint16_t result = 0;
        const auto reply = ask(client, id, result);
        for (engine::Dictionary& entry :
             engine::dictionariesOf(reply ? reply->array(list) : nullptr))
            if (entry.text(field) == value) return engine::Ref<engine::Dictionary>(&entry);
        return nullptr;
    }
    // Gives the result code only; a test that also needs the reply's fields calls ask itself.
    uint16_t takeFund(GameClient& client, const char* id) {
        return resultOf(client, msg::FoundationAccept, textDictionary({{"id", id}}));
    }
    // The request names its field "day", while the entries of the list carry "days".
    uint16_t takeNextDay(GameClient& client, const char* day) {
        return resultOf(client, msg::GiftNextDayGet, textDictionary({{"day", day}}));
    }
};

// The order of the steps is the test: the fund refuses before the first purchase's gift is taken
// and pays out after it.
TEST_F(ActivityServerTest, TheFirstPurchaseGiftIsTakenOnceAndOpensTheFund) {
    auto client = loggedIn("qelmor701");
    uint16_t result = 0;
    EXPECT_EQ(ask(*client, msg::FirstBuyInfo, result)->text("acceptReward"), "0");
    // This refused attempt must leave no trace: share 1 is still listed with accept "0" at the
    // end, while share 2, really taken, shows "1".
    EXPECT_EQ(takeFund(*client, "1"), practice::kFundNeedsFirstBuy);

    EXPECT_EQ(resultOf(*client, msg::FirstBuyAcceptReward), 0);
    EXPECT_EQ(resultOf(*client, msg::FirstBuyAcceptReward), practice::kFirstBuyTaken);
    EXPECT_EQ(ask(*client, msg::FirstBuyInfo, result)->text("acceptReward"), "1");

    const auto reply = ask(*client, msg::FoundationAccept, result, textDictionary({{"id", "2"}}));
    // Stops the test before the reply is used, because a missing reply is null and comes with
    // 0xffff, not 0.
    ASSERT_EQ(result, 0);
    EXPECT_EQ(reply->text("type"), "2");
    EXPECT_EQ(reply->text("num"), "50");
    EXPECT_EQ(takeFund(*client, "2"), practice::kFundShareTaken);
    EXPECT_EQ(takeFund(*client, "9"), practice::kNoSuchFundShare);
    EXPECT_EQ(listed(*client, msg::FoundationInfo, "foundationInfo", "id", "2")->text("accept"),
              "1");
    EXPECT_EQ(listed(*client, msg::FoundationInfo, "foundationInfo", "id", "1")->text("accept"),
              "0");

    // A second token on the same server shows that the state is kept by account: the gift is still
    // untaken here, and the fund is still closed although the first account opened its own.
    auto other = loggedIn("qelmor702");
    EXPECT_EQ(ask(*other, msg::FirstBuyInfo, result)->text("acceptReward"), "0");
    EXPECT_EQ(takeFund(*other, "2"), practice::kFundNeedsFirstBuy);
}

// The list's isget takes three values here: "1" for day 1 while it can be taken, "2" once it has
// been, and "0" for day 2, whose time has not come.
TEST_F(ActivityServerTest, ANextDayGiftIsTakenOnItsDayOnlyAndOnce) {
    auto client = loggedIn("qelmor703");
    // Day 2 exists but is early, and day 7 does not exist; the two refusals have different codes.
    // Neither may stop day 1 from being taken next.
    EXPECT_EQ(takeNextDay(*client, "2"), practice::kNextDayGiftTomorrow);
    EXPECT_EQ(takeNextDay(*client, "7"), practice::kNoSuchNextDayGift);
    EXPECT_EQ(takeNextDay(*client, "1"), 0);
    EXPECT_EQ(takeNextDay(*client, "1"), practice::kNextDayGiftTaken);
    EXPECT_EQ(listed(*client, msg::GiftNextDayShow, "nextDayGiftList", "days", "1")->text("isget"),
              "2");
    EXPECT_EQ(listed(*client, msg::GiftNextDayShow, "nextDayGiftList", "days", "2")->text("isget"),
              "0");

    // The first account took day 1, yet this one still sees "1" for it.
    auto other = loggedIn("qelmor704");
    EXPECT_EQ(listed(*other, msg::GiftNextDayShow, "nextDayGiftList", "days", "1")->text("isget"),
              "1");
}

}  // namespace
