// The talent shop as a player reaches it, from the talent page: the books to exchange with
// the coins held, a book exchanged and refused, and the sold books bought back.
#include <gtest/gtest.h>

#include "TalentFixture.h"
#include "protocol/ids/genius_shop.h"
#include "ui/lists/GridControl.h"

namespace roster_test {
namespace {

// Each test opens the talent page, then the shop, taps what is on screen, and checks both the
// request the server received and the page's own "goods" array. goodAt reads one entry of that
// array and gives null when there is no page, no array or no such index, so a test that uses the
// result unchecked needs the goods loaded first. Answers land some frames after a tap, which is
// why their effects are waited for with until.
const engine::Dictionary* goodAt(game::TalentShopPanel* page, std::size_t index) {
    const engine::Array* goods =
        page && page->getRootDict() ? page->getRootDict()->array("goods") : nullptr;
    return goods && index < goods->count() ? goods->dictAt(index) : nullptr;
}

TEST_F(TalentTest, TheShopOpensOnTheBooksToExchangeWithTheCoinsHeld) {
    ASSERT_TRUE(openTalent());
    auto* shop = openShop();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(arrived(msg::GeniusShopInfo));
    EXPECT_EQ(shop->getNumCurTab(), game::TalentShopMainPanel::kExchangeTab);
    EXPECT_EQ(goodsShown(), 10u);
    EXPECT_EQ(goodAt(shopPage(), 0)->text("id"), "1");
    EXPECT_EQ(goodAt(shopPage(), 9)->text("id"), "10");
    EXPECT_TRUE(findText("5000"));
    EXPECT_TRUE(findText("天赋书·神射手"));
    EXPECT_TRUE(findText("300 天赋币"));
}

TEST_F(TalentTest, AnExchangedBookCostsItsCoinsOnce) {
    ASSERT_TRUE(openTalent());
    ASSERT_TRUE(openShop());
    ui::Panel* detail = tapGood(1);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(findText("价格 400 天赋币"));
    EXPECT_TRUE(findText("使用后球员获得天赋「内线统治」。"));
    tap(findText("兑换"));
    ASSERT_TRUE(arrived(msg::GeniusShopBuy));
    EXPECT_EQ(server->received(msg::GeniusShopBuy).back().fields->text("itemInfoId"), "60000017");
    EXPECT_TRUE(until([&] { return containsText("兑换成功"); }));
    EXPECT_TRUE(until([&] { return !goodDetail(); })) << "closed once done";
    // 5000 coins held less the price of 400.
    EXPECT_TRUE(until([&] { return findText("4600") != nullptr; })) << "the coins asked again";
    // An exchanged book keeps its place in the list, unlike a book bought back.
    EXPECT_TRUE(goodAt(shopPage(), 1)->text("itemInfoId") == "60000017");
}

TEST_F(TalentTest, AnExchangeBeyondTheCoinsIsRefusedAndTheDetailStays) {
    ASSERT_TRUE(openTalent());
    ASSERT_TRUE(openShop());
    // Set before the tap, because the request goes out on the tap and must find the refusal
    // waiting.
    server->reply(msg::GeniusShopBuy, "{}", 37002);
    ASSERT_TRUE(tapGood(9));
    tap(findText("兑换"));
    ASSERT_TRUE(arrived(msg::GeniusShopBuy));
    EXPECT_TRUE(until([&] { return containsText("兑换币不足"); }));
    // A few more frames, so that a detail closing late would be caught.
    frames(5);
    EXPECT_TRUE(goodDetail());
    EXPECT_TRUE(findText("5000"));
}

TEST_F(TalentTest, ASoldBookIsBoughtBackAndLeavesTheList) {
    ASSERT_TRUE(openTalent());
    auto* shop = openShop();
    ASSERT_TRUE(shop);
    tap(findText("回购天赋"));
    ASSERT_TRUE(arrived(msg::GeniusShopSaleList));
    // The page may be missing while the tabs change, so it is checked before its goods are
    // counted.
    ASSERT_TRUE(until([&] { return shopPage() && goodsShown() == 3; }));
    frames(2);
    EXPECT_EQ(shop->getNumCurTab(), game::TalentShopMainPanel::kBuyBackTab);
    const engine::Dictionary* first = goodAt(shopPage(), 0);
    EXPECT_EQ(first->text("id"), "1") << "by the sale's id";
    EXPECT_EQ(first->text("goodsType"), "1");
    EXPECT_EQ(first->text("buyPrice"), "520") << "two books at 260";
    EXPECT_EQ(first->text("itemInfoName"), "高级天赋书·内线统治");
    EXPECT_TRUE(findText("520 球券"));

    ASSERT_TRUE(tapGood(0));
    EXPECT_TRUE(findText("回购 520 球券（共2本）"));
    // Opening the tab has already asked for the list once. Counting first makes the later wait ask
    // for one request more, not the old one.
    const std::size_t lists = server->count(msg::GeniusShopSaleList);
    tap(findText("回购"));
    ASSERT_TRUE(arrived(msg::GeniusShopBuyBack));
    EXPECT_EQ(server->received(msg::GeniusShopBuyBack).back().fields->text("id"), "1");
    ASSERT_TRUE(arrived(msg::GeniusShopSaleList, lists + 1)) << "the list is asked again";
    EXPECT_TRUE(until([&] { return goodsShown() == 2; }));
    // With sale 1 gone, the next one moves up to index 0.
    EXPECT_EQ(goodAt(shopPage(), 0)->text("id"), "2");
}

}  // namespace
}  // namespace roster_test
