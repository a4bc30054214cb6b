// The practice server's strengthening and stepping up for one account: a level for money
// and ten minutes of cool-down, no level while more than thirty minutes are left, the clear
// for a ticket a started minute, a step for the design drawings it needs; and all of it
// still so at the next login.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/equipment.h"
#include "protocol/ids/items.h"
#include "support/FrozenDay.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using support::textDictionary;

// What an account owns at its first login. Expected balances are written as differences from
// these.
constexpr int64_t kMoney = 3860000, kTickets = 1280;

class StrengthenServerTest : public practice_test::AccountServerTest {
  protected:
    StrengthenServerTest() : AccountServerTest("强化经理") {}
    // Finds the piece by its eid among those the player wears; null means that he does not wear
    // it.
    engine::Ref<engine::Dictionary> piece(GameClient& client, const char* playerId,
                                          const char* eid) {
        uint16_t result = 0;
        const auto worn =
            ask(client, msg::EquipGetUserSingle, result, textDictionary({{"playerId", playerId}}));
        // The match is handed out in a reference of its own, so it stays valid after the reply it
        // was found in is released.
        for (engine::Dictionary& one :
             engine::dictionariesOf(worn ? worn->array("equipListInfos") : nullptr))
            if (one.text("eid") == eid) return engine::Ref<engine::Dictionary>(&one);
        return nullptr;
    }
    // The cool-down's two entries as "counting/blocking", in seconds.
    std::string coolDown(GameClient& client) {
        uint16_t result = 0;
        const auto info = ask(client, msg::EquipStrengthenRemoveCdInfo, result);
        const engine::Array* buffers = info ? info->array("buffers") : nullptr;
        // Both entries are expected even when nothing is cooling down, which reads "0/0"; "none"
        // therefore means a malformed or missing reply.
        if (!buffers || buffers->count() != 2) return "none";
        return buffers->dictAt(0)->text("overTime") + "/" + buffers->dictAt(1)->text("overTime");
    }
    uint16_t strengthen(GameClient& client, const char* eid) {
        return resultOf(client, msg::EquipStrengthen, textDictionary({{"eid", eid}}));
    }
    int64_t figure(GameClient& client, const char* key) {
        uint16_t result = 0;
        const auto figures = ask(client, msg::AutoManagerInfo, result);
        // No balance in these tests is negative, so -1 shows up as a failed request.
        return figures ? figures->int64Value(key) : -1;
    }

    // With the clock standing still the cool-down can be compared to the second; it moves only
    // when a test advances it.
    support::FrozenDay day{{2026, 3, 14}};
};

TEST_F(StrengthenServerTest, LevelsCostMoneyAndCoolDownUntilTheClearAndStayAfterLoggingIn) {
    auto client = loggedIn("qelmor701");
    EXPECT_EQ(coolDown(*client), "0/0");
    // The shoes start at level 5. After three levels 1800 seconds are left, which is not yet more
    // than thirty minutes, so the fourth is still allowed and brings the total to 2400.
    for (int level = 6; level <= 9; ++level) EXPECT_EQ(strengthen(*client, "1001"), 0) << level;
    EXPECT_EQ(coolDown(*client), "2400/2400") << "past thirty minutes it blocks";
    // Refused while the cool-down blocks; level and money below show that the try changed nothing.
    EXPECT_EQ(strengthen(*client, "1001"), 30313);
    EXPECT_EQ(piece(*client, "100", "1001")->text("strengthenLevel"), "9");
    EXPECT_EQ(figure(*client, "money"), kMoney - (12000 + 14000 + 16000 + 18000));

    // 2400 less 601 leaves 1799 seconds, one under the thirty minutes: the time still counts down,
    // but the blocking entry drops to 0.
    engine::testclock::advance(std::chrono::seconds(601));
    EXPECT_EQ(coolDown(*client), "1799/0");
    uint16_t result = 0;
    const auto price = ask(*client, msg::EquipStrengthenRemoveCdInfo, result);
    // 1799 seconds are 29 full minutes and a started one, hence 30 tickets.
    EXPECT_EQ(price->text("ticket"), "30") << "a ticket a started minute";
    EXPECT_EQ(resultOf(*client, msg::EquipStrengthenRemoveCd), 0);
    EXPECT_EQ(coolDown(*client), "0/0");
    EXPECT_EQ(figure(*client, "ticket"), kTickets - 30);

    // A new login must find the level and the tickets as they were left, while another account
    // still has its own shoes at 5.
    auto again = loggedIn("qelmor701");
    EXPECT_EQ(piece(*again, "100", "1001")->text("strengthenLevel"), "9");
    EXPECT_EQ(figure(*again, "ticket"), kTickets - 30);
    EXPECT_EQ(piece(*loggedIn("qelmor702"), "100", "1001")->text("strengthenLevel"), "5")
        << "another account's shoes untouched";
}

TEST_F(StrengthenServerTest, ThePastLevelAndAMissingPieceAreRefused) {
    auto client = loggedIn("qelmor703");
    EXPECT_EQ(strengthen(*client, "4242"), 30316);
    // Fifteen levels, from 5 to 20. Without the clear after each one the cool-down would block the
    // fifth. A single level leaves 600 seconds, so a clear costs 10 tickets and all fifteen cost
    // 150 of the 1280.
    for (int level = 6; level <= 20; ++level) {
        ASSERT_EQ(strengthen(*client, "1001"), 0) << level;
        ASSERT_EQ(resultOf(*client, msg::EquipStrengthenRemoveCd), 0);
    }
    // The cool-down has just been cleared, so this refusal comes from the level alone.
    EXPECT_EQ(strengthen(*client, "1001"), 30312) << "the table ends at 20";
}

TEST_F(StrengthenServerTest, AStepTakesItsDrawingsAndKeepsTheWearerAndTheLevel) {
    auto client = loggedIn("qelmor704");
    // The number as the item request gives it. It is compared with the bag's own list below, since
    // the two must agree.
    const auto count = [&](const char* kind) {
        uint16_t result = 0;
        const auto reply =
            ask(*client, msg::ItemNum, result, textDictionary({{"itemInfoId", kind}}));
        return reply ? reply->text("num") : "";
    };
    // The bag's own stack of the kind, as its window lists it ("0" for none).
    const auto inTheBag = [&](const char* kind) -> std::string {
        uint16_t result = 0;
        const auto bag = ask(*client, msg::ItemList, result);
        for (const engine::Dictionary& item : engine::dictionariesOf(bag->array("items")))
            if (item.text("itemInfoId") == kind) return item.text("nums");
        return "0";
    };
    EXPECT_EQ(count("30000021"), "3");
    EXPECT_EQ(count("30000022"), "1");
    EXPECT_EQ(count("60000001"), "8") << "other items as the bag holds them";
    for (const char* drawing : {"30000021", "30000022", "30000023"})
        EXPECT_EQ(inTheBag(drawing), count(drawing)) << "the bag lists the drawings " << drawing;

    // Puts the piece on player 103 first, so that the test can show the step leaves it on him.
    ASSERT_EQ(
        resultOf(*client, msg::EquipHave, textDictionary({{"playerId", "103"}, {"eid", "1004"}})),
        0);
    // Run in this order, as the steps build on each other. Only the first try on 1004 succeeds;
    // the second is refused with the code that 1001 gets, because the stepped piece has no further
    // step (its upgradeId is "0").
    const struct {
        const char* eid;
        uint16_t result;
    } steps[] = {{"1008", 30311}, {"1001", 30308}, {"1004", 0}, {"1004", 30308}};
    for (const auto& step : steps)
        EXPECT_EQ(resultOf(*client, msg::EquipUpSteps, textDictionary({{"eid", step.eid}})),
                  step.result)
            << step.eid;
    // The step used up all three drawings of this kind.
    EXPECT_EQ(count("30000021"), "0");
    EXPECT_EQ(inTheBag("30000021"), "0") << "the step took the bag's drawings";
    // Paid once, so the three refused tries cost no money.
    EXPECT_EQ(figure(*client, "money"), kMoney - 50000);

    // Looked up after a new login and by the same eid: the piece keeps its identity and its
    // wearer, while equipId and name become those of the next step.
    const auto stepped = piece(*loggedIn("qelmor704"), "103", "1004");
    ASSERT_TRUE(stepped) << "still on him after logging in again";
    EXPECT_EQ(stepped->text("equipId"), "51013");
    EXPECT_EQ(stepped->text("equipName"), "传奇·小前球衣");
    EXPECT_EQ(stepped->text("strengthenLevel"), "1");
    EXPECT_EQ(stepped->text("upgradeId"), "0");
}

}  // namespace
