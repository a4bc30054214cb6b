// The equipment tab as a player reaches it, from the club window: choosing a player asks
// for his pieces, the parts show the worn, the owned or the shop's piece, and the piece is
// put on, bought, changed, taken off and sold.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/equipment.h"

namespace equipment_test {
namespace {

using game::EquipmentPage;

TEST_F(EquipmentTest, AChosenPlayerIsAskedForWhatHeWearsThenForWhatFitsHim) {
    ASSERT_TRUE(openEquipment());
    // Opening the tab has already asked for the first player's pieces, so the counts are taken now
    // and the checks look for one more.
    const std::size_t worn = server->count(msg::EquipGetUserSingle);
    const std::size_t fitting = server->count(msg::EquipGetUserList);
    ASSERT_TRUE(choosePlayer("101"));
    EXPECT_EQ(server->count(msg::EquipGetUserSingle), worn + 1);
    EXPECT_EQ(lastField(msg::EquipGetUserSingle, "playerId"), "101");
    ASSERT_TRUE(arrived(msg::EquipGetUserList, fitting + 1));
    // The level and both positions are the chosen player's, and the search starts at page 1.
    EXPECT_EQ(lastField(msg::EquipGetUserList, "equipLevel"), "60");
    EXPECT_EQ(lastField(msg::EquipGetUserList, "equipJob1"), "1");
    EXPECT_EQ(lastField(msg::EquipGetUserList, "equipJob2"), "2");
    EXPECT_EQ(lastField(msg::EquipGetUserList, "nowPage"), "1");

    // The wait inside choosePlayer ends straight away, as this player's pieces are already in. The
    // ten frames after it give an unwanted request time to reach the server before the count is
    // compared.
    ASSERT_TRUE(choosePlayer("101"));
    frames(10);
    EXPECT_EQ(server->count(msg::EquipGetUserSingle), worn + 1)
        << "the same player again asks nothing";
}

TEST_F(EquipmentTest, EachPartShowsTheWornPieceElseTheBestOwnedOne) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    // No part has been tapped yet, so this is the part the page opens with.
    EXPECT_EQ(page()->getSelectedPart(), EquipmentPage::kInitialPart);
    EXPECT_EQ(summary("eid"), "1001");
    EXPECT_EQ(summary("hasWear"), "1");
    // The tests in this file see three values of isBuy: "2" for a worn piece, "0" for an owned one
    // not worn and "1" for a piece the shop offers.
    EXPECT_EQ(summary("isBuy"), "2");
    EXPECT_TRUE(subPageShown(EquipmentPage::kWornTag));
    EXPECT_FALSE(subPageShown(EquipmentPage::kOfferTag));
    EXPECT_TRUE(findText("传奇·小前球鞋"));
    EXPECT_TRUE(findText("精准改造")) << "its remakes";
    EXPECT_TRUE(findText("金芯片")) << "its chips";

    choosePart(3);
    EXPECT_EQ(summary("eid"), "1006") << "the better of two owned wristbands";
    EXPECT_EQ(summary("hasWear"), "0");
    EXPECT_EQ(summary("isBuy"), "0");
    // The worn and offer sub-pages swap: exactly one of the two is visible for either part.
    EXPECT_FALSE(subPageShown(EquipmentPage::kWornTag));
    EXPECT_TRUE(subPageShown(EquipmentPage::kOfferTag));
    EXPECT_TRUE(findText("一键装备"));
}

TEST_F(EquipmentTest, QuickEquipPutsTheOwnedPieceOnThePlayer) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    choosePart(3);
    // Taken before the tap, so that the refresh after equipping can be told from the requests made
    // while choosing the player.
    const std::size_t refreshes = server->count(msg::EquipGetUserSingle);
    tap(findText("一键装备"));
    ASSERT_TRUE(arrived(msg::EquipHave));
    EXPECT_EQ(lastField(msg::EquipHave, "playerId"), "100");
    EXPECT_EQ(lastField(msg::EquipHave, "eid"), "1006");
    ASSERT_TRUE(arrived(msg::EquipGetUserSingle, refreshes + 1));
    // A request's arrival at the server does not mean its answer is on the page yet, so the
    // summary is polled.
    EXPECT_TRUE(until([&] { return summary("hasWear") == "1"; }));
    EXPECT_EQ(summary("eid"), "1006");
    EXPECT_TRUE(findText("已装备"));
}

TEST_F(EquipmentTest, TheShopOffersOnlyPiecesOfThePlayersFirstPosition) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("110"));  // a centre who also plays the point
    choosePart(3);
    // Neither worn nor owned pieces exist for this part, so the summary falls through to the
    // shop's offer.
    EXPECT_EQ(summary("isBuy"), "1");
    EXPECT_EQ(summary("commodityId"), "100101") << "the centre's wristband, not the guard's";
    EXPECT_TRUE(findText("快速购买"));
}

TEST_F(EquipmentTest, AQuickPurchaseIsWornAtOnceAndTheTopBarAsksAgain) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("102"));
    choosePart(1);
    ASSERT_EQ(summary("isBuy"), "1");
    EXPECT_TRUE(findText("可立即购买并穿上：30000 金币"));
    // Counted before the purchase; the spending must bring exactly this kind of request once more.
    const std::size_t figures = server->count(msg::AutoManagerInfo);
    tap(findText("快速购买"));
    ASSERT_TRUE(arrived(msg::EquipQuickBuy));
    // The purchase names the kind of piece, equipId, not the commodityId it is offered under.
    EXPECT_EQ(lastField(msg::EquipQuickBuy, "equipId"), "50012");
    EXPECT_EQ(lastField(msg::EquipQuickBuy, "playerId"), "102");
    EXPECT_TRUE(until([&] { return summary("hasWear") == "1"; }));
    EXPECT_EQ(summary("equipId"), "50012");
    EXPECT_TRUE(arrived(msg::AutoManagerInfo, figures + 1));
}

TEST_F(EquipmentTest, AWornPieceIsChangedForAnotherInTheDialog) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    auto* dialog = openChange();
    ASSERT_TRUE(dialog);
    // The worn piece stays under "eid" while a picked one is put under "eid_2", so both can be
    // read from the dialog's data at the same time.
    EXPECT_EQ(dialog->getRootDict()->text("eid"), "1001");
    // A free piece of the part for each of his two positions.
    ASSERT_EQ(dialog->getRootDict()->array("list")->count(), 2u);
    tapPiece("1008");
    EXPECT_TRUE(dialog->getChildByTag(game::EquipmentEquipPanel::kDetailTag)->isVisible());
    EXPECT_EQ(dialog->getRootDict()->text("eid_2"), "1008");
    EXPECT_TRUE(findText("出售可得 6000 金币"));
    tapInDialog("装备");
    ASSERT_TRUE(arrived(msg::EquipHave));
    EXPECT_EQ(lastField(msg::EquipHave, "playerId"), "100");
    EXPECT_EQ(lastField(msg::EquipHave, "eid"), "1008");
    // From here on the dialog is asked for afresh; the pointer taken when it opened is not used
    // after it may have closed.
    EXPECT_TRUE(until([&] { return !changeDialog(); })) << "closed once done";
    EXPECT_TRUE(until([&] { return summary("eid") == "1008"; }));
}

TEST_F(EquipmentTest, AWornPieceIsTakenOffAndTheBestOwnedOneIsOffered) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    ASSERT_TRUE(openChange());
    tapInDialog("卸下");
    ASSERT_TRUE(arrived(msg::EquipOff));
    EXPECT_EQ(lastField(msg::EquipOff, "eid"), "1001");
    EXPECT_TRUE(until([&] { return !changeDialog(); }));
    // Both conditions are needed. The summary showed 1001 before the tap too, so the id alone
    // would pass at once; hasWear going to "0" shows that the piece came off and is now offered as
    // the best owned one.
    EXPECT_TRUE(until([&] { return summary("hasWear") == "0" && summary("eid") == "1001"; }));
}

// Nothing worn on the part: the player comes from the dialog's player, not the worn piece.
TEST_F(EquipmentTest, APieceIsPickedForAPartWornBare) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    choosePart(3);
    // A bare part has a different button from a worn one, so openChange cannot be used and its
    // wait is repeated here.
    tap(findText("挑选"));
    ASSERT_TRUE(until([&] { return changeDialog() != nullptr; }));
    frames(2);
    EXPECT_TRUE(findText("该部位暂未穿戴装备"));
    // The page itself offers 1006 for this part. Picking 1005 shows that the request takes the
    // piece chosen in the dialog, not the one from the summary.
    tapPiece("1005");
    tapInDialog("装备");
    ASSERT_TRUE(arrived(msg::EquipHave));
    EXPECT_EQ(lastField(msg::EquipHave, "playerId"), "100");
    EXPECT_EQ(lastField(msg::EquipHave, "eid"), "1005");
    EXPECT_TRUE(until([&] { return summary("hasWear") == "1" && summary("eid") == "1005"; }));
}

TEST_F(EquipmentTest, ASoldPieceLeavesTheDialogsListAndOneWithChipsStays) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(choosePlayer("100"));
    choosePart(3);
    tap(findText("挑选"));
    ASSERT_TRUE(until([&] { return changeDialog() != nullptr; }));
    frames(2);
    auto* dialog = changeDialog();
    // The two owned wristbands, 1005 with chips and 1006 without, are the pieces sold in turn
    // below.
    ASSERT_EQ(dialog->getRootDict()->array("list")->count(), 2u);

    tapPiece("1005");
    tapInDialog("出售");
    ASSERT_TRUE(arrived(msg::EquipSale));
    // The server answers the sale with a refusal, and the list keeps both pieces.
    EXPECT_TRUE(until([&] { return containsText("该装备已镶嵌芯片，请先卸下"); }));
    EXPECT_EQ(dialog->getRootDict()->array("list")->count(), 2u);

    // Goes back from the detail of 1005 to the grid so that the next piece can be tapped.
    tapInDialog("返回");
    tapPiece("1006");
    const std::size_t refreshes = server->count(msg::EquipGetUserSingle);
    tapInDialog("出售");
    // The refused sale counts as the first message, hence two.
    ASSERT_TRUE(arrived(msg::EquipSale, 2));
    EXPECT_EQ(lastField(msg::EquipSale, "eid"), "1006");
    EXPECT_TRUE(until([&] { return containsText("出售成功！"); }));
    // Read without a wait: the piece has to be out of the list by the time the success text shows.
    ASSERT_EQ(dialog->getRootDict()->array("list")->count(), 1u);
    EXPECT_EQ(dialog->getRootDict()->array("list")->dictAt(0)->text("eid"), "1005");
    EXPECT_TRUE(arrived(msg::EquipGetUserSingle, refreshes + 1));
    // A sale hides only the detail; the dialog stays open with what is left, unlike equipping or
    // taking off, which close it.
    EXPECT_TRUE(until([&] {
        return !dialog->getChildByTag(game::EquipmentEquipPanel::kDetailTag)->isVisible();
    }));
    // With 1006 sold, the page behind the dialog must move on to 1005, the only wristband left.
    EXPECT_TRUE(until([&] { return summary("eid") == "1005"; })) << "the page redrew";
}

}  // namespace
}  // namespace equipment_test
