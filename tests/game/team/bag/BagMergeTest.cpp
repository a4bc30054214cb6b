// The star card merge as a player reaches it, from the bag's second tab or from a card's
// "去合成": the grade's cards held, the count to make bounded by a third of them, and the
// merge sending the cards it consumes, after which the bag's list shows what is left.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "protocol/ids/items.h"
#include "ui/widgets/TextField.h"

namespace bag_test {
namespace {

using game::InventoryStarPanel;

// Gives an empty string when there is no page or it has no data yet, so it can be polled inside
// until() while the bag reloads and the merge page may be absent.
std::string rootText(InventoryStarPanel* page, const char* key) {
    return page && page->getRootDict() ? page->getRootDict()->text(key) : std::string();
}

// Eight D cards are held and three make one C card, so the most is 8 / 3 = 2 new cards, which use
// 2 * 3 = 6 and leave 8 - 6 = 2.
TEST_F(BagTest, MergingTheMostCardsSendsTheCardsConsumedAndTwoAreLeft) {
    ASSERT_TRUE(openBag());
    InventoryStarPanel* page = openMergeTab();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getCurTab(), 1);
    EXPECT_EQ(rootText(page, "nums"), "8");
    EXPECT_EQ(rootText(page, "curname"), "d");
    EXPECT_EQ(rootText(page, "nextname"), "c");
    EXPECT_TRUE(findText("拥有 8 张"));
    EXPECT_FALSE(mergeEnabled());

    tap(findText("最大"));
    EXPECT_EQ(consumedShown(), "6");
    ASSERT_TRUE(mergeEnabled());
    // The lists are counted before the merge is tapped, because bagReloaded() waits for one more
    // than this number; counted afterwards, a quick reload could already be included and the wait
    // would fail.
    const std::size_t lists = server->count(msg::ItemList);
    tap(page->controlNamed<engine::Control>("btn_merge"));
    ASSERT_TRUE(arrived(msg::ItemMerge));
    EXPECT_EQ(server->received(msg::ItemMerge).back().fields->text("itemInfoId"), "60000001");
    EXPECT_EQ(server->received(msg::ItemMerge).back().fields->text("nums"), "6")
        << "three cards for each of the two new ones";
    ASSERT_TRUE(bagReloaded(lists));
    // The reload alone does not show that the merge page has its new data, so the test waits for
    // the count itself. The page is then looked up again instead of using the pointer taken before
    // the reload.
    ASSERT_TRUE(until([&] { return rootText(mergePage(), "nums") == "2"; }));
    page = mergePage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getCurTab(), 1) << "the tab stays on its grade";
    EXPECT_EQ(rootText(page, "nums"), "2");
    EXPECT_TRUE(findText("拥有 2 张"));
    EXPECT_FALSE(mergeEnabled());

    // The grade tabs are children tagged by their number, so tag 2 is the C grade. Its count comes
    // from the same reloaded list and shows the other side of the merge.
    tap(page->getChildByTag(2));
    frames(2);
    EXPECT_EQ(mergePage()->getCurTab(), 2);
    EXPECT_EQ(rootText(mergePage(), "nums"), "2") << "the two C cards made";
}

// With eight cards held the bound is 8 / 3 = 2: a typed 5 is cut to 2 and takes 6 cards, while a
// typed 1 is within the bound and takes 3. An empty field stays empty instead of turning into 0,
// and it disables the merge.
TEST_F(BagTest, TheCountTypedIsBoundedByAThirdOfTheCardsHeld) {
    ASSERT_TRUE(openBag());
    ASSERT_TRUE(openMergeTab());
    const struct {
        const char* typed;
        const char* shown;
        const char* consumed;
        bool mergeable;
    } cases[] = {
        {"5", "2", "6", true},
        {"1", "1", "3", true},
        {"", "", "0", false},
    };
    // The cases run on one page in turn, so each typed count also has to replace the one before
    // it.
    for (const auto& typed : cases) {
        typeCount(typed.typed);
        auto* field = mergePage()->controlNamed<ui::TextField>("count");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->getEditBox()->text(), typed.shown) << "typed " << typed.typed;
        EXPECT_EQ(consumedShown(), typed.consumed) << "typed " << typed.typed;
        EXPECT_EQ(mergeEnabled(), typed.mergeable) << "typed " << typed.typed;
    }
    // Typing and bounding a count is local to the page; a merge goes out only by its button.
    EXPECT_EQ(server->count(msg::ItemMerge), 0u);
}

// The field first holds the most, 2 cards for 6, and is then edited to 1 without return being
// pressed. The merge has to read the text in the box at the tap, giving 1 * 3 = 3, not the count
// last confirmed.
TEST_F(BagTest, ACountStillBeingTypedIsTheOneMerged) {
    ASSERT_TRUE(openBag());
    ASSERT_TRUE(openMergeTab());
    tap(findText("最大"));
    ASSERT_EQ(consumedShown(), "6");
    engine::EditBox* box = mergePage()->controlNamed<ui::TextField>("count")->getEditBox();
    // The box is driven directly because typeCount() presses return, which would confirm the count
    // before the tap.
    box->openKeyboard();
    box->setText("");
    box->insertText("1");
    tap(mergePage()->controlNamed<engine::Control>("btn_merge"));
    ASSERT_TRUE(arrived(msg::ItemMerge));
    EXPECT_EQ(server->received(msg::ItemMerge).back().fields->text("nums"), "3")
        << "the one card typed, not the most shown before";
}

// The button is tapped with a count of zero, and the frames after it give a wrongly sent merge
// time to reach the server before the count is checked.
TEST_F(BagTest, AMergeOfNoCardsSendsNothing) {
    ASSERT_TRUE(openBag());
    ASSERT_TRUE(openMergeTab());
    typeCount("0");
    EXPECT_EQ(consumedShown(), "0");
    tap(mergePage()->controlNamed<engine::Control>("btn_merge"));
    frames(10);
    EXPECT_EQ(server->count(msg::ItemMerge), 0u);
    EXPECT_FALSE(mergeEnabled()) << "until the next reload";
}

// Stacks of any size: the cards the most merges take are counted past the largest int.
TEST_F(BagTest, TheCardsTheMostMergesTakeAreCountedWhole) {
    // The reply has to be set before the bag opens, since opening is what asks for the list. Two
    // stacks of the same card add up to 4294967294; a third of that is 1431655764, and three cards
    // for each come to 4294967292, with 2 left over.
    server->reply(msg::ItemList, R"({"items": [
        {"itemId": 2, "itemInfoId": 60000001, "itemInfoName": "D级球星卡", "itemIcon": "60000001",
         "type": 3, "effect": "", "nums": 2147483647},
        {"itemId": 5, "itemInfoId": 60000001, "itemInfoName": "D级球星卡", "itemIcon": "60000001",
         "type": 3, "effect": "", "nums": 2147483647}]})");
    ASSERT_TRUE(openBag());
    ASSERT_TRUE(openMergeTab());
    tap(findText("最大"));
    EXPECT_EQ(consumedShown(), "4294967292") << "a third of both stacks, three cards each";
}

// The S card's id ends in 4 but its grade is the fifth, so the tab cannot be taken from the card's
// last digit; mergeTabStarType() turns 60000004 into 60000005, whose tab is 5.
TEST_F(BagTest, ACardsMergeButtonOpensTheTabOfItsGrade) {
    ASSERT_TRUE(openBag());
    ASSERT_TRUE(tapItem("60000004"));
    tap(findText("去合成"));
    ASSERT_TRUE(until([&] { return mergePage() != nullptr; }));
    frames(2);
    EXPECT_FALSE(usePage());
    EXPECT_EQ(mergePage()->getCurTab(), 5) << "card s is the fifth tab";
    EXPECT_EQ(rootText(mergePage(), "icon"), "60000004");
    EXPECT_EQ(rootText(mergePage(), "nums"), "2");
    // Two cards are fewer than three, so the most is 2 / 3 = 0.
    tap(findText("最大"));
    EXPECT_EQ(consumedShown(), "0");
    EXPECT_FALSE(mergeEnabled()) << "two cards make none";
}

// The jump starts from the hub with no bag open. Waiting for the count of 8 covers both the page
// and its list, and the single list request shows that landing on the second tab does not ask
// twice.
TEST_F(BagTest, TheMissionJumpOpensTheBagOnItsMergeTab) {
    ASSERT_TRUE(openHub());
    hub->missonGuide(12);
    ASSERT_TRUE(until([&] { return rootText(mergePage(), "nums") == "8"; }));
    EXPECT_EQ(bag()->getNumCurTab(), 1);
    EXPECT_EQ(server->count(msg::ItemList), 1u);
}

TEST_F(BagTest, TheChosenGradeTabStandsAboveTheListBackground) {
    ASSERT_TRUE(openBag());
    InventoryStarPanel* page = openMergeTab();
    ASSERT_TRUE(page);
    tap(page->getChildByTag(3));
    frames(2);
    page = mergePage();
    engine::Node* background = page->getChildByTag(InventoryStarPanel::kTabListBackground);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->position().x,
              page->getChildByTag(InventoryStarPanel::kTabListPlace)->position().x);
    // Comparing the two truths checks both directions at once: tab 3 has to be above the
    // background, and each of the other six has to be level with it or below.
    for (int tab = 1; tab <= 7; ++tab)
        EXPECT_EQ(page->getChildByTag(tab)->zOrder() > background->zOrder(), tab == 3)
            << "tab " << tab;
}

}  // namespace
}  // namespace bag_test
