// The practice server's chips for one account: what a chip may not do (go into a full piece
// or one that holds its kind, come out of a piece without it, compose without three of it),
// the slots that open for tickets, and another account's chips untouched.
#include <gtest/gtest.h>

#include <string>

#include "AccountServerTest.h"
#include "GameClient.h"
#include "engine/core/Array.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/equipment.h"
#include "support/TextDictionary.h"

namespace {

using practice_test::GameClient;
using support::textDictionary;

class ChipServerTest : public practice_test::AccountServerTest {
  protected:
    ChipServerTest() : AccountServerTest("芯片经理") {}
    // The stock as "id×nums" pairs, in id order.
    std::string stock(GameClient& client) {
        uint16_t result = 0;
        const auto reply = ask(client, msg::EquipChipList, result);
        std::string shown;
        for (const engine::Dictionary& chip :
             engine::dictionariesOf(reply ? reply->array("chipInfos") : nullptr))
            shown += chip.text("chipId") + "x" + chip.text("nums") + " ";
        return shown;
    }
    // The chips in slots 1 to 3 of the piece the player wears first.
    std::string slotsOf(GameClient& client, const char* playerId) {
        uint16_t result = 0;
        const auto worn =
            ask(client, msg::EquipGetUserSingle, result, textDictionary({{"playerId", playerId}}));
        const engine::Array* pieces = worn ? worn->array("equipListInfos") : nullptr;
        const engine::Dictionary* piece = pieces ? pieces->dictAt(0) : nullptr;
        if (!piece) return "none";
        return piece->text("slot1") + "," + piece->text("slot2") + "," + piece->text("slot3") +
               " of " + piece->text("useSlot");
    }
    uint16_t chipRequest(GameClient& client, uint16_t id, const char* eid, const char* chipId) {
        return resultOf(client, id, textDictionary({{"eid", eid}, {"chipId", chipId}}));
    }
};

TEST_F(ChipServerTest, AChipGoesOnlyWhereItMayAndChangesStayWithTheAccount) {
    auto client = loggedIn("qelmor701");
    EXPECT_EQ(slotsOf(*client, "100"), "1,3,0 of 2");
    const struct {
        uint16_t id;
        const char* eid;
        const char* chipId;
        uint16_t result;
    } cases[] = {
        {msg::EquipChip, "1001", "1", 30319},         // one of a kind a piece
        {msg::EquipChip, "1001", "2", 30317},         // both unlocked slots hold a chip
        {msg::EquipChip, "4242", "2", 30316},         // no such piece
        {msg::EquipChip, "1006", "3", 30318},         // none in the stock
        {msg::EquipChipOffSlot, "1001", "2", 30320},  // not in the piece
        {msg::EquipChipOffSlot, "4242", "1", 30316},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chipRequest(*client, c.id, c.eid, c.chipId), c.result) << c.id << " " << c.eid;

    EXPECT_EQ(chipRequest(*client, msg::EquipChipOffSlot, "1001", "1"), 0);
    EXPECT_EQ(chipRequest(*client, msg::EquipChip, "1001", "2"), 0);
    EXPECT_EQ(slotsOf(*client, "100"), "2,3,0 of 2");
    EXPECT_EQ(stock(*client), "1x8 2x3 4x2 5x3 6x1 10x1 ");

    auto other = loggedIn("qelmor702");
    EXPECT_EQ(slotsOf(*other, "100"), "1,3,0 of 2");
}

TEST_F(ChipServerTest, SlotsOpenForTicketsAndThreeChipsMakeOneOfTheNextQuality) {
    auto client = loggedIn("qelmor703");
    uint16_t result = 0;
    const auto before = ask(*client, msg::AutoManagerInfo, result);
    ASSERT_TRUE(before);
    EXPECT_EQ(resultOf(*client, msg::EquipChipOpenSlot, textDictionary({{"eid", "1001"}})), 0);
    EXPECT_EQ(resultOf(*client, msg::EquipChipOpenSlot, textDictionary({{"eid", "1001"}})), 30314)
        << "all three open";
    EXPECT_EQ(slotsOf(*client, "100"), "1,3,0 of 3");
    const auto after = ask(*client, msg::AutoManagerInfo, result);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->int64Value("ticket"), before->int64Value("ticket") - 20);

    const auto compose = [&](const char* chipId, const char* nums) {
        return resultOf(*client, msg::EquipChipCompose,
                        textDictionary({{"chipId", chipId}, {"nums", nums}}));
    };
    EXPECT_EQ(compose("1", "3"), 30315) << "seven red chips make two";
    EXPECT_EQ(compose("1", "0"), 30315);
    EXPECT_EQ(compose("99", "1"), 30315) << "no such chip";
    EXPECT_EQ(compose("1", "2"), 0);
    EXPECT_EQ(stock(*client), "1x1 2x4 4x2 5x5 6x1 10x1 ");
}

}  // namespace
