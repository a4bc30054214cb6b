// The practice server's sponsorship, group purchase and stamina purchase for one account:
// the day's money taken once, the group joined once with money, and stamina bought at the
// day's prices up to the cap and the day's allowance, each refusal changing nothing.
#include <gtest/gtest.h>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "SponsorRules.h"
#include "StaminaRules.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/consume.h"
#include "protocol/ids/group_buy.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/sponsor.h"
#include "support/FrozenDay.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using support::textDictionary;

class SponsorServerTest : public practice_test::AccountServerTest {
  protected:
    SponsorServerTest() : AccountServerTest("赞助经理") {}
    // Asks the server anew each time, so the figure is the account's present one and not a copy
    // from before a purchase.
    std::string figure(GameClient& client, const char* key) {
        uint16_t result = 0;
        return ask(client, msg::AutoManagerInfo, result)->text(key);
    }
    // Gives only the result code; what the purchase changed is read back through the figures.
    uint16_t buy(GameClient& client, const char* points) {
        return resultOf(client, msg::ConsumeBuyStamina, textDictionary({{"stamina", points}}));
    }

    // Holds the date still from before the login on, so that a run across midnight cannot start a
    // new day and renew what is given once a day.
    support::FrozenDay day{{2026, 3, 14}};
};

TEST_F(SponsorServerTest, TheSponsorGivesItsMoneyOnceADayAndTheGroupIsJoinedOnce) {
    auto client = loggedIn("qelmor801");
    EXPECT_EQ(resultOf(*client, msg::SponsorGet), 0);
    EXPECT_EQ(resultOf(*client, msg::SponsorGet), practice::kSponsorWaiting);
    uint16_t result = 0;
    // One day is counted after two requests, so the refused one was not added.
    EXPECT_EQ(ask(*client, msg::SponsorInfo, result)->text("dayCount"), "1");
    // The 3860000 that an account starts with, plus 125000 from the sponsor, paid once.
    EXPECT_EQ(figure(*client, "money"), "3985000");

    const auto join = textDictionary({{"commodityId", "5101"}, {"num", "1"}});
    EXPECT_EQ(resultOf(*client, msg::MallBuyInGame, join), 0);
    EXPECT_EQ(resultOf(*client, msg::MallBuyInGame, join), practice::kGroupJoined);
    EXPECT_EQ(ask(*client, msg::TuanInfo, result)->text("isJoin"), "1");
    // 3985000 less 200000 for joining: the refused second try cost nothing.
    EXPECT_EQ(figure(*client, "money"), "3785000");
    EXPECT_EQ(figure(*loggedIn("qelmor802"), "money"), "3860000") << "another account";
}

TEST_F(SponsorServerTest, StaminaIsBoughtAtTheDaysPricesWithinTheCapAndTheAllowance) {
    auto client = loggedIn("qelmor803");
    // One purchase, with the figures expected after it. The first 10 points cost 60 tickets (1280
    // to 1220) and the next 20 cost 200 (1220 to 1020). At 130 stamina 21 points would make 151,
    // over the cap of 150, while 20 just fit; at 150 even a single point is refused as full.
    struct Step {
        const char* points;
        uint16_t result;
        const char *stamina, *ticket;
    };
    // From 120 stamina and 1280 tickets, 40 points bought earlier in the day.
    for (const Step& step :
         {Step{"10", 0, "130", "1220"}, Step{"0", practice::kStaminaOverCap, "130", "1220"},
          Step{"21", practice::kStaminaOverCap, "130", "1220"}, Step{"20", 0, "150", "1020"},
          Step{"1", practice::kStaminaFull, "150", "1020"}}) {
        // Names the points of the step in any failure, since the checks are the same for all
        // steps.
        SCOPED_TRACE(step.points);
        EXPECT_EQ(buy(*client, step.points), step.result);
        EXPECT_EQ(figure(*client, "stamina"), step.stamina);
        EXPECT_EQ(figure(*client, "ticket"), step.ticket);
    }
    uint16_t result = 0;
    const auto day = ask(*client, msg::AutoChallengeInfo, result);
    // The 40 points from earlier in the day plus 10 and 20 make 70. With the 30 still open the
    // day's allowance is 100, and refused purchases take nothing from it.
    EXPECT_EQ(day->text("supplyStamina"), "70");
    EXPECT_EQ(day->text("canSupplyStamina"), "30");
}

}  // namespace
