// The bag as a player reaches it from the hub's button: the list with the starter pack in
// front, an item used one at a time or all at once, a talent book sold, each kind's jump to
// where it is used, and a refused use.
#include <gtest/gtest.h>

#include <limits>

#include "BagFixture.h"
#include "game/data/StaticGameData.h"
#include "protocol/ids/items.h"

namespace bag_test {
namespace {

using game::InventoryUsePanel;

// A missing page or child counts as not shown, so callers need no checks of their own.
bool shownChild(ui::PanelPage* page, int tag) {
    engine::Node* child = page ? page->getChildByTag(tag) : nullptr;
    return child && child->isVisible();
}

// Walks the tags from kUseAllTag to kSellTag, which relies on the kind buttons being numbered
// without gaps and in that order; the result is ascending, so it compares directly with the
// expected lists.
std::vector<int> shownKindButtons(ui::PanelPage* page) {
    std::vector<int> shown;
    for (int tag = InventoryUsePanel::kUseAllTag; tag <= InventoryUsePanel::kSellTag; ++tag)
        if (shownChild(page, tag)) shown.push_back(tag);
    return shown;
}

// Reads the points the client keeps, not the server's. It gives -1 when there is no manager info,
// which differs from a manager with no points.
int64_t cachedTrainPoints() {
    const engine::Dictionary* manager = game::StaticGameData::sharedInstance()->getManagerInfo();
    return manager ? manager->int64Value("trainPoint") : -1;
}

TEST_F(BagTest, TheBagOpensOnItsItemsWithTheStarterPackFirst) {
    ASSERT_TRUE(openBag());
    EXPECT_EQ(server->count(msg::ItemList), 1u);
    const engine::Array* items = itemsShown();
    ASSERT_EQ(items->count(), 12u)
        << "seven items, the three design drawings and two players' own star cards";
    EXPECT_EQ(items->dictAt(0)->text("itemInfoId"), "30000000") << "moved to the front";
    EXPECT_EQ(items->dictAt(1)->text("itemInfoId"), "30000007") << "the rest keep their order";
    EXPECT_TRUE(findText("新手礼包"));
    EXPECT_TRUE(findText("D级球星卡"));
    EXPECT_TRUE(findText("×8"));
    EXPECT_FALSE(bag()->getPage()->getControlByName("sub")->isVisible()) << "the tutorial's";
}

// One item stands for each kind, and the buttons are read from the real use page. An ordinary item
// has an empty itemType there, where itemTypeOf() gives null.
TEST_F(BagTest, EachKindOfItemShowsItsOwnButtons) {
    ASSERT_TRUE(openBag());
    const struct {
        const char* item;
        std::vector<int> buttons;
        const char* itemType;
    } kinds[] = {
        {"30000007", {101, 103}, ""},
        {"60000001", {102, 104}, "1"},
        {"60000016", {102, 105}, "2"},
        {"60000010", {102}, "3"},
    };
    for (const auto& kind : kinds) {
        InventoryUsePanel* page = tapItem(kind.item);
        ASSERT_TRUE(page) << kind.item;
        EXPECT_EQ(shownKindButtons(page), kind.buttons) << kind.item;
        EXPECT_EQ(page->getRootDict()->text("itemType"), kind.itemType) << kind.item;
        // The use page is closed and given two frames to go, so that the next tapItem() finds the
        // bag's cell and not the page of the item before.
        window("inventory_lv3_use")->close(false);
        frames(2);
    }
    EXPECT_FALSE(itemsShown()->dictAt(1)->string("itemType")) << "the bag's list is not written";
}

// The request names the stack by its itemId, 1, and not by the itemInfoId 30000007 that the cell
// was found by. Opening the bag took one list, so bagReloaded(1) waits for the second.
TEST_F(BagTest, UsingOneTrainingCardLowersItsCountAndClosesThePage) {
    ASSERT_TRUE(openBag());
    const int64_t points = cachedTrainPoints();
    ASSERT_TRUE(tapItem("30000007"));
    EXPECT_TRUE(findText("拥有 3 个"));
    tap(findText("使用"));
    ASSERT_TRUE(arrived(msg::ItemUse));
    EXPECT_EQ(server->received(msg::ItemUse).back().fields->text("itemId"), "1");
    EXPECT_EQ(server->received(msg::ItemUse).back().fields->text("nums"), "1");
    ASSERT_TRUE(bagReloaded(1));
    EXPECT_TRUE(until([&] { return !usePage(); })) << "closed once used";
    EXPECT_TRUE(comesToShow("30000007", 2));
    // One 30000007 card gives 200 points, so the cached points rise by exactly that, measured
    // against the value read before the use.
    EXPECT_EQ(cachedTrainPoints(), points + 200);
}

// All three cards go in one request with nums 3, and the points are 3 * 200 = 600. With none left
// the item has no cell, so its name is gone from the screen too.
TEST_F(BagTest, UsingAllTrainingCardsAddsTheirPointsAndTheyLeaveTheBag) {
    ASSERT_TRUE(openBag());
    const int64_t points = cachedTrainPoints();
    ASSERT_TRUE(tapItem("30000007"));
    tap(findText("全部使用"));
    ASSERT_TRUE(arrived(msg::ItemUse));
    EXPECT_EQ(server->received(msg::ItemUse).back().fields->text("nums"), "3");
    ASSERT_TRUE(bagReloaded(1));
    EXPECT_TRUE(comesToShow("30000007", 0));
    EXPECT_EQ(cachedTrainPoints(), points + 600) << "three cards of 200";
    EXPECT_FALSE(findText("中级训练卡"));
}

// The cache holds as many points as 64 bits do (a server's unsigned count that big): the
// cards' points stop at the most rather than wrapping round.
TEST_F(BagTest, PointsAddedToTheMostThereCanBeStayTheMost) {
    ASSERT_TRUE(openBag());
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    // The cache is filled before the use, so adding the 600 points would overflow a signed 64-bit
    // integer, which C++ leaves undefined; the sum has to be bounded before it is made.
    game::StaticGameData::sharedInstance()->getManagerInfo()->setInt("trainPoint", most);
    ASSERT_TRUE(tapItem("30000007"));
    tap(findText("全部使用"));
    ASSERT_TRUE(arrived(msg::ItemUse));
    ASSERT_TRUE(bagReloaded(1));
    EXPECT_EQ(cachedTrainPoints(), most);
}

// Selling asks for confirmation first, so the request goes out only after the alert's accept
// button is tapped. Unlike a use, a sale leaves the page open although the item is gone from the
// list behind it.
TEST_F(BagTest, ASoldTalentBookLeavesTheBag) {
    ASSERT_TRUE(openBag());
    ASSERT_TRUE(tapItem("60000016"));
    tap(findText("出售"));
    tap(accept());
    ASSERT_TRUE(arrived(msg::ItemSale));
    EXPECT_EQ(server->received(msg::ItemSale).back().fields->text("itemId"), "5");
    EXPECT_TRUE(until([&] { return containsText("出售成功"); }));
    ASSERT_TRUE(bagReloaded(1)) << "the bag asks for its list again";
    EXPECT_TRUE(comesToShow("60000016", 0));
    EXPECT_TRUE(usePage()) << "the page stays on the sold book";
}

TEST_F(BagTest, ARefusedUseKeepsThePageAndTheItem) {
    ASSERT_TRUE(openBag());
    // The refusal is set up before the tap so that this use is the one answered with the error
    // code.
    server->reply(msg::ItemUse, "{}", 10306);
    ASSERT_TRUE(tapItem("30000006"));
    tap(findText("使用"));
    ASSERT_TRUE(arrived(msg::ItemUse));
    EXPECT_TRUE(until([&] { return containsText("道具使用失败"); }));
    // A few more frames pass after the message, so that a page about to close would have started
    // to. The button must also be enabled again, or the player could not retry.
    frames(5);
    ASSERT_TRUE(usePage());
    EXPECT_TRUE(usePage()->getChildByTag(InventoryUsePanel::kUseOneTag)->isVisible());
    EXPECT_TRUE(
        dynamic_cast<engine::Control*>(usePage()->getChildByTag(InventoryUsePanel::kUseOneTag))
            ->isEnabled());
    EXPECT_EQ(countShown("30000006"), 5);
    server->forget(msg::ItemUse);
}

// Each page is closed before the next cell is tapped, as the bag stays open under the first two.
// The star card comes last because going to the team closes the bag, and no further cell could be
// tapped after it.
TEST_F(BagTest, GoingToUseAnItemOpensWhereItIsUsed) {
    ASSERT_TRUE(openBag());
    ASSERT_TRUE(tapItem("60000016"));
    tap(findText("去使用"));
    EXPECT_TRUE(until([&] { return window("talent_main") != nullptr; })) << "a talent book";
    EXPECT_TRUE(bag()) << "the bag stays under the talent page";
    window("talent_main")->close(false);
    frames(2);

    ASSERT_TRUE(tapItem("60000010"));
    tap(findText("去使用"));
    EXPECT_TRUE(until([&] { return window("inventory_lv3_loudspeaker") != nullptr; }));
    window("inventory_lv3_loudspeaker")->close(false);
    frames(2);

    ASSERT_TRUE(tapItem("60000001"));
    tap(findText("去使用"));
    EXPECT_TRUE(until([&] { return window("team_main") != nullptr; })) << "a star card";
    EXPECT_TRUE(until([&] { return bag() == nullptr; })) << "the bag closes for the team";
}

}  // namespace
}  // namespace bag_test
