// The exchange window as a player reaches it, from the equipment tab's shop button: the
// pieces to exchange for points, a piece exchanged into the club's pieces, and the sold
// pieces bought back, each leaving the list.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "protocol/MessageIds.h"

namespace equipment_test {
namespace {

using game::EquipmentTabPanel;

TEST_F(EquipmentTest, TheExchangeTabListsTheShopsPiecesWithoutAsking) {
    ASSERT_TRUE(openEquipment());
    // Taken before the window opens, so the equality at the end shows that this tab fills itself
    // without a list request.
    const std::size_t lists = server->count(msg::CommonExchangeShopSaleList);
    auto* shop = openShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->getNumCurTab(), EquipmentTabPanel::kExchangeTab);
    // The ids run from 100087 to 100101 with none left out, and 100101 - 100087 + 1 is 15.
    ASSERT_EQ(goodsShown(), 15u);
    EXPECT_EQ(goodAt(0)->text("commodityId"), "100087");
    EXPECT_EQ(goodAt(14)->text("commodityId"), "100101");
    for (std::size_t i = 0; i < goodsShown(); ++i) EXPECT_EQ(goodAt(i)->text("saleType"), "1");
    EXPECT_TRUE(findText("夜袭·控卫球衣"));
    EXPECT_TRUE(findText("700 积分"));
    EXPECT_EQ(server->count(msg::CommonExchangeShopSaleList), lists);
}

TEST_F(EquipmentTest, AnExchangedPieceJoinsTheClubsPieces) {
    ASSERT_TRUE(openEquipment());
    // The player is chosen before the shop opens, since the change dialog at the end lists the
    // pieces that fit him.
    ASSERT_TRUE(choosePlayer("101"));
    ASSERT_TRUE(openShop());
    ASSERT_TRUE(tapGood(0));
    EXPECT_TRUE(findText("兑换 700 积分"));
    tap(findText("兑换"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopBuy));
    // The exchange is asked for by commodityId, while the piece that joins the club is recognised
    // below by its kind, 50011.
    EXPECT_EQ(lastField(msg::CommonExchangeShopBuy, "id"), "100087");
    EXPECT_TRUE(until([&] { return containsText("成功兑换一件夜袭·控卫球衣"); }));
    EXPECT_TRUE(until([&] { return !goodDetail(); })) << "closed once done";

    // The shop is closed and given two frames to go before the tab beneath it is tapped again.
    EquipmentTabPanel::curEquipmentTabPanel()->close(false);
    frames(2);
    choosePart(1);
    ASSERT_TRUE(openChange());
    const engine::Array* list = changeDialog()->getRootDict()->array("list");
    ASSERT_EQ(list->count(), 1u);
    EXPECT_EQ(list->dictAt(0)->text("equipId"), "50011");
}

// The detail that sends the exchange and the tab that hears it both take its answer: the
// hub's figures are asked for once, for the request's own answer (with the shell's answer to a
// spending reply).
class ShopSpendingTest : public EquipmentTest {
  protected:
    // The host is installed after the base has set up, so it is the one in place when the test
    // body runs.
    void SetUp() override {
        EquipmentTest::SetUp();
        ui::ScreenHost::install(&spending);
    }
    // A member because install is given its address: it has to live through the whole test body,
    // which a local in SetUp would not.
    hub_test::SpendingHost spending;
};

TEST_F(ShopSpendingTest, AnExchangeOrABuyBackAsksForTheHubsFiguresOnce) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(openShop());
    ASSERT_TRUE(tapGood(0));
    // Taken after the good's detail is open and just before the tap, so requests made while
    // opening the windows are not counted.
    std::size_t before = server->count(msg::AutoManagerInfo);
    tap(findText("兑换"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopBuy));
    ASSERT_TRUE(until([&] { return containsText("成功兑换一件夜袭·控卫球衣"); }));
    // Gives a second request time to arrive. Without these frames the exact count could pass
    // before a duplicate was sent.
    frames(10);
    EXPECT_EQ(server->count(msg::AutoManagerInfo), before + 1) << "an exchange";

    tap(findText("回购装备"));
    // The exchange tab showed other goods, so a count of two tells that the buy-back list has come
    // in.
    ASSERT_TRUE(until([&] { return shopPage() && goodsShown() == 2; }));
    ASSERT_TRUE(tapGood(0));
    // Counted again from here, so the exchange's own request does not add to the buy-back's.
    before = server->count(msg::AutoManagerInfo);
    tap(findText("回购"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopBuyBack));
    ASSERT_TRUE(until([&] { return goodsShown() == 1; }));
    frames(10);
    EXPECT_EQ(server->count(msg::AutoManagerInfo), before + 1) << "a buy-back";
}

TEST_F(EquipmentTest, ASoldPieceIsBoughtBackAndLeavesTheList) {
    ASSERT_TRUE(openEquipment());
    auto* shop = openShop();
    ASSERT_TRUE(shop);
    tap(findText("回购装备"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopSaleList));
    // The list is asked for with type 2, the same number the goods carry as saleType.
    EXPECT_EQ(lastField(msg::CommonExchangeShopSaleList, "type"), "2");
    ASSERT_TRUE(until([&] { return shopPage() && goodsShown() == 2; }));
    frames(2);
    EXPECT_EQ(goodAt(0)->text("saleType"), "2");
    EXPECT_EQ(goodAt(0)->text("id"), "1011");
    EXPECT_TRUE(findText("6000 金币"));

    ASSERT_TRUE(tapGood(0));
    EXPECT_TRUE(findText("回购 6000 金币"));
    // The list was already asked for once when the tab opened; the buy-back must bring one more
    // request.
    const std::size_t lists = server->count(msg::CommonExchangeShopSaleList);
    tap(findText("回购"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopBuyBack));
    EXPECT_EQ(lastField(msg::CommonExchangeShopBuyBack, "id"), "1011");
    EXPECT_EQ(lastField(msg::CommonExchangeShopBuyBack, "type"), "2");
    EXPECT_EQ(lastField(msg::CommonExchangeShopBuyBack, "salePrice"), "6000");
    EXPECT_TRUE(until([&] { return containsText("成功购回一件夜袭·大前球衣"); }));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopSaleList, lists + 1)) << "the list is asked again";
    // Polled, because the new list shows only some time after its request has arrived.
    EXPECT_TRUE(until([&] { return goodsShown() == 1; }));
    EXPECT_EQ(goodAt(0)->text("id"), "1012");
    // The empty-list text must stay away while a piece remains; it is awaited after the second
    // buy-back, when the count falls from one to zero.
    EXPECT_FALSE(findText("没有可回购的装备"));

    ASSERT_TRUE(tapGood(0));
    tap(findText("回购"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopBuyBack, 2));
    EXPECT_TRUE(until([&] { return goodsShown() == 0 && findText("没有可回购的装备"); }));
}

TEST_F(EquipmentTest, ANameFromTheServerIsShownAsTheTextItIs) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(openShop());
    tap(findText("回购装备"));
    ASSERT_TRUE(until([&] { return shopPage() && goodsShown() == 2; }));
    // Set before the tap so that it answers the coming buy-back. The name carries font markup, and
    // the message has to show the tags as plain characters instead of colouring the text.
    server->reply(msg::CommonExchangeShopBuyBack,
                  R"({"id": 1011, "type": 2, "name": "<font color='#FF0000'>金</font>"})");
    ASSERT_TRUE(tapGood(0));
    const std::size_t lists = server->count(msg::CommonExchangeShopSaleList);
    tap(findText("回购"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopBuyBack));
    EXPECT_TRUE(until([&] { return containsText("成功购回一件<font color='#FF0000'>金</font>"); }));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopSaleList, lists + 1));
    frames(5);  // the list's answer too, before the next test's client
}

// The detail that sent the request tells of the refusal; the tab itself adds nothing.
TEST_F(EquipmentTest, ARefusedBuyBackKeepsTheListAndTheDetail) {
    ASSERT_TRUE(openEquipment());
    ASSERT_TRUE(openShop());
    tap(findText("回购装备"));
    ASSERT_TRUE(until([&] { return shopPage() && goodsShown() == 2; }));
    // The reply has an empty body and a non-zero code, which the detail must turn into the refusal
    // text.
    server->reply(msg::CommonExchangeShopBuyBack, "{}", 30403);
    ASSERT_TRUE(tapGood(1));
    const std::size_t lists = server->count(msg::CommonExchangeShopSaleList);
    tap(findText("回购"));
    ASSERT_TRUE(arrived(msg::CommonExchangeShopBuyBack));
    EXPECT_TRUE(until([&] { return containsText("系统未找到您要回购的产品"); }));
    // The checks below expect things not to happen, so time is given first for a success text or a
    // new list request to appear.
    frames(10);
    EXPECT_FALSE(containsText("成功购回"));
    EXPECT_TRUE(goodDetail());
    // No request and still two goods: a refusal must not refresh the list or drop the piece from
    // it.
    EXPECT_EQ(server->count(msg::CommonExchangeShopSaleList), lists);
    EXPECT_EQ(goodsShown(), 2u);
}

}  // namespace
}  // namespace equipment_test
