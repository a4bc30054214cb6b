// The chip page as a player reaches it, from the piece a player wears: chips go in and out
// of the slots, a locked slot opens for tickets after a question; and the compose page turns
// three chips into one of the next quality, refusing counts the stock does not allow.
#include <gtest/gtest.h>

#include "ChipFixture.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/equipment.h"

namespace equipment_test {
namespace {

TEST_F(ChipTest, TheWornPieceShowsItsSlotsAndTheClubsStock) {
    // Counted before the page opens, so that the request awaited below is the one this opening
    // sends.
    const std::size_t stocks = server->count(msg::EquipChipList);
    ASSERT_TRUE(openChips());
    EXPECT_TRUE(arrived(msg::EquipChipList, stocks + 1));
    EXPECT_EQ(chipPage()->getRootDict()->text("eid"), "1001");
    EXPECT_EQ(slotType(1), "1");
    EXPECT_EQ(slotType(2), "1");
    EXPECT_EQ(slotType(3), "0") << "past the two unlocked slots";
    EXPECT_TRUE(findText("芯片镶嵌 · 传奇·小前球鞋"));
    EXPECT_TRUE(findText("金芯片")) << "set in slot 2";
    // Both kinds are in stock: chip 1 is the red one, seven of them, and chip 5 is the
    // second-level red one.
    EXPECT_TRUE(stockRow("1") && stockRow("5"));
    EXPECT_TRUE(findText("×7"));
    EXPECT_TRUE(findText("二级红芯片"));
}

TEST_F(ChipTest, AChipTakenOutLeavesOnlyItsSlotAndAStockChipFillsIt) {
    ASSERT_TRUE(openChips());
    // The equipment page behind has already asked for the piece, so only a request beyond this
    // count shows that it redraws.
    const std::size_t refreshes = server->count(msg::EquipGetUserSingle);
    tap(buttonIn(slotRow(1), "卸下"));
    ASSERT_TRUE(arrived(msg::EquipChipOffSlot));
    EXPECT_EQ(lastField(msg::EquipChipOffSlot, "eid"), "1001");
    EXPECT_EQ(lastField(msg::EquipChipOffSlot, "chipId"), "1");
    // Waits for the slot itself to turn free, since the request arriving says nothing yet about
    // its answer having been applied.
    ASSERT_TRUE(until([&] { return slotType(1) == "2"; }));
    EXPECT_EQ(slotChip(2), "3");
    EXPECT_TRUE(arrived(msg::EquipGetUserSingle, refreshes + 1)) << "the page behind redraws";
    // Seven red chips were in stock, and the one from slot 1 makes eight.
    EXPECT_TRUE(until([&] { return findText("×8"); })) << "the chip is back in the stock";

    tap(buttonIn(stockRow("2"), "镶嵌"));
    ASSERT_TRUE(arrived(msg::EquipChip));
    EXPECT_EQ(lastField(msg::EquipChip, "eid"), "1001");
    EXPECT_EQ(lastField(msg::EquipChip, "chipId"), "2");
    // Slot 1 is the only free slot, with chip 3 in slot 2 and slot 3 locked, so the blue chip has
    // to land there. Of the four blue chips three stay in stock.
    ASSERT_TRUE(until([&] { return slotType(1) == "1" && slotChip(1) == "2"; }));
    EXPECT_TRUE(until([&] { return findText("蓝芯片") && findText("×3"); }));
}

// The server names only the chip; two slots holding the same chip keep the other one.
TEST_F(ChipTest, TakingOutOneOfTwoEqualChipsEmptiesOnlyTheSlotTapped) {
    // Set before the page opens, so that the piece comes with slots 1 and 2 both holding chip 1.
    server->reply(msg::EquipGetUserSingle,
                  R"({"equipListInfos": [{"eid": 1001, "equipId": 51023, "playerId": 100,
                      "equipPos": 2, "useSlot": 3, "maxSlot": 3,
                      "slot1": 1, "slot2": 1, "slot3": 3}]})");
    ASSERT_TRUE(openChips());
    // The fixed piece still has all three slots full. Without this line, a refresh after the chip
    // is taken out would be answered with it again.
    server->forget(msg::EquipGetUserSingle);
    tap(buttonIn(slotRow(2), "卸下"));
    ASSERT_TRUE(arrived(msg::EquipChipOffSlot));
    // Taking the first slot that holds chip 1 would empty slot 1. The row tapped belongs to slot
    // 2, and that one has to become free.
    ASSERT_TRUE(until([&] { return slotType(2) == "2"; }));
    EXPECT_EQ(slotChip(1), "1");
    EXPECT_EQ(slotType(1), "1");
    EXPECT_EQ(slotChip(3), "3");
}

TEST_F(ChipTest, ALockedSlotOpensForTicketsOnlyWhenThePlayerAgrees) {
    ASSERT_TRUE(openChips());
    tap(slotRow(3));
    ASSERT_TRUE(until([&] { return findText(game::EquipmentChipPanel::kUnlockQuestion); }));
    tap(findText("取 消"));
    // The frames give a request sent in spite of the cancel time to reach the server before the
    // count is checked.
    frames(10);
    EXPECT_EQ(server->count(msg::EquipChipOpenSlot), 0u);

    // Opening the slot costs tickets, so the manager's figures must be asked for again; the count
    // is taken before the second try.
    const std::size_t figures = server->count(msg::AutoManagerInfo);
    tap(slotRow(3));
    tap(accept());
    ASSERT_TRUE(arrived(msg::EquipChipOpenSlot));
    EXPECT_EQ(lastField(msg::EquipChipOpenSlot, "eid"), "1001");
    ASSERT_TRUE(until([&] { return slotType(3) == "2"; }));
    // Two slots were unlocked before, and the accepted question makes it three.
    EXPECT_EQ(chipPage()->getRootDict()->text("useSlot"), "3");
    EXPECT_TRUE(arrived(msg::AutoManagerInfo, figures + 1)) << "the top bar shows the tickets";
}

TEST_F(ChipTest, ARefusedChipLeavesTheSlotsAsTheyWere) {
    ASSERT_TRUE(openChips());
    // The answer is fixed to code 30317. The request still goes out, and the message comes from
    // the server's refusal.
    server->reply(msg::EquipChip, "{}", 30317);
    tap(buttonIn(stockRow("2"), "镶嵌"));
    ASSERT_TRUE(arrived(msg::EquipChip));
    EXPECT_TRUE(until([&] { return findText("该装备可镶嵌芯片已满"); }));
    EXPECT_EQ(slotChip(1), "1");
    EXPECT_EQ(slotType(3), "0");
}

TEST_F(ChipTest, ThreeChipsOfAKindComposeIntoOneOfTheNextQuality) {
    ASSERT_TRUE(openChips());
    ASSERT_TRUE(openCompose());
    chooseRow(game::EquipmentComposePanel::kQualityList, 0);
    chooseRow(game::EquipmentComposePanel::kChipList, 0);
    EXPECT_EQ(composePage()->getRootDict()->text("chipId"), "1");
    EXPECT_EQ(composePage()->getRootDict()->text("name_2"), "二级红芯片");
    // A compose takes three chips, so 7 / 3 gives two, rounded down.
    EXPECT_EQ(composePage()->getMaxNum(), 2) << "seven chips";
    typeCount("5");
    // The used label stops at the most the stock allows: 5 composes would need 15 chips, so it
    // shows 2 x 3 = 6.
    EXPECT_EQ(usedShown(), "6") << "five is more than the stock allows";

    tap(findText("最大"));
    EXPECT_EQ(usedShown(), "6");
    tap(findText("合 成"));
    ASSERT_TRUE(arrived(msg::EquipChipCompose));
    EXPECT_EQ(lastField(msg::EquipChipCompose, "chipId"), "1");
    // What is sent is the number of composes, 2, not the 6 chips they use.
    EXPECT_EQ(lastField(msg::EquipChipCompose, "nums"), "2");
    EXPECT_TRUE(until([&] { return containsText(game::EquipmentComposePanel::kComposedText); }));
    // 7 - 6 leaves one red chip, too few for another compose, so the most falls to 0.
    EXPECT_TRUE(until([&] { return composePage()->getMaxNum() == 0 && findText("×1"); }))
        << "one red chip left";
    chooseRow(game::EquipmentComposePanel::kQualityList, 1);
    EXPECT_TRUE(findText("×5")) << "three second-level red chips and the two composed";

    composePage()->close(true);
    // The chip page below was opened before the compose and has to show the new stock without
    // being opened again.
    EXPECT_TRUE(until([&] { return stockRow("5") && findText("×5"); })) << "the chip page too";
}

TEST_F(ChipTest, ACountTheStockDoesNotAllowSendsNothing) {
    ASSERT_TRUE(openChips());
    ASSERT_TRUE(openCompose());
    tap(findText("说明"));
    EXPECT_TRUE(until([&] { return findText("三张") && findText("一张"); })) << "the rule, first";
    // The rule's window has to go before the list under it can be tapped.
    tap(accept());
    chooseRow(game::EquipmentComposePanel::kChipList, 0);  // seven red chips: two composes
    ASSERT_EQ(composePage()->getMaxNum(), 2);
    // "0" and "00" are digits but name no compose; the others hold a character that is no digit.
    // Each must be stopped before a request is sent.
    for (const char* typed : {"0", "+1", "#2", "00", "*"}) {
        typeCount(typed);
        tap(findText("合 成"));
        frames(5);
        EXPECT_EQ(server->count(msg::EquipChipCompose), 0u) << typed;
    }
    EXPECT_TRUE(containsText("请输入1到2之间的合成次数"));

    // Choosing another chip does not make the typed 2 valid: four blue chips allow 4 / 3 = 1
    // compose, so the count is checked against the chip chosen now.
    typeCount("2");
    chooseRow(game::EquipmentComposePanel::kChipList, 1);  // four blue chips: one compose
    ASSERT_EQ(composePage()->getMaxNum(), 1);
    tap(findText("合 成"));
    frames(5);
    EXPECT_EQ(server->count(msg::EquipChipCompose), 0u) << "two, typed for the red chips";
}

// The player closes the page while a chip taken out is on its way: the piece the equipment
// page shows follows the answer all the same.
TEST_F(ChipTest, ClosedBeforeItsAnswerAChipTakenOutStillReachesTheEquipmentPage) {
    ASSERT_TRUE(openChips());
    // Held before the tap, so the answer cannot come until the flag is set further down, after the
    // page has gone.
    const auto answer = holdAnswers(msg::EquipChipOffSlot);
    EXPECT_EQ(summary("slot1"), "1");
    const std::size_t refreshes = server->count(msg::EquipGetUserSingle);
    tap(buttonIn(slotRow(1), "卸下"));
    ASSERT_TRUE(arrived(msg::EquipChipOffSlot));
    // A weak reference does not keep the page alive, so it can show that the page is really gone
    // while its request is still open.
    engine::WeakRef<game::EquipmentChipPanel> page(chipPage());
    window(game::EquipmentChipPanel::kLayout)->close(false);
    frames(2);
    ASSERT_FALSE(page) << "gone before its answer";

    *answer = true;
    EXPECT_TRUE(arrived(msg::EquipGetUserSingle, refreshes + 1)) << "the page behind redraws";
    // An emptied slot reads "0" in the equipment page's own data, where it read "1" before the
    // tap.
    EXPECT_TRUE(until([&] { return summary("slot1") == "0"; }));
    server->setResponder(nullptr);
}

}  // namespace
}  // namespace equipment_test
