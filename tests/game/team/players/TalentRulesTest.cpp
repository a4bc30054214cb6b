// What the talent screens work out before they show it: grade, level and picture, the
// items an upgrade needs (short and surplus items included), the gains of the next level,
// and the shop's goods from the table.
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "game/team/players/TalentRules.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;
namespace talent = game::talent;
using support::textDictionary;

// Nine levels make a grade. From level 1 up, the grade is (n - 1) / 9 and the level within it (n -
// 1) % 9 + 1: 18 gives 17 / 9 = 1 and 8 + 1 = 9, while 19 gives grade 2, level 1. Level 0 is a
// case of its own and stays at 0 and 0. The picture is the row's prefix followed by grade + 1.
TEST(TalentRules, TheStandingOfALevelAndItsGradesPicture) {
    auto row = textDictionary({{"icon", "tf_pass_"}});
    struct Case {
        int64_t geniusLevel;
        const char *grade, *level, *icon;
    } cases[] = {{0, "0", "0", "tf_pass_1"},  {1, "0", "1", "tf_pass_1"},
                 {9, "0", "9", "tf_pass_1"},  {10, "1", "1", "tf_pass_2"},
                 {18, "1", "9", "tf_pass_2"}, {19, "2", "1", "tf_pass_3"}};
    for (const auto& c : cases) {
        // A fresh dictionary for each case, so that nothing written by the one before can satisfy
        // a check.
        auto root = Dictionary::create();
        talent::showStanding(*root, c.geniusLevel, row);
        EXPECT_EQ(root->text("talentAppraise"), c.grade) << c.geniusLevel;
        EXPECT_EQ(root->text("talentLevel"), c.level) << c.geniusLevel;
        EXPECT_EQ(root->text("talentIcon"), c.icon) << c.geniusLevel;
    }
    auto root = Dictionary::create();
    talent::showStanding(*root, 10, nullptr);
    EXPECT_EQ(root->text("talentIcon"), "") << "a talent without a row has no picture";
}

TEST(TalentRules, NeededItemsFillTheNormalAndTheSpecialSlot) {
    // Items are looked up by the id that opens each entry. The table has 3 and 4; the 9 used below
    // is absent on purpose.
    auto items = Dictionary::create();
    items->set("3", textDictionary({{"itemInfoName", "天赋石"}}));
    items->set("4", textDictionary({{"itemInfoName", "天赋精华"}}));
    // An entry reads id:needed:held, and a comma separates the normal item from the special one.
    // Thus 3:2:5 means that two of item 3 are needed and five are held. An unfilled normal slot
    // shows empty strings, an unfilled special slot shows -1 in all three fields.
    struct Case {
        const char* needItems;
        const char *normal, *need, *have, *special, *speNeed, *speHave;
    } cases[] = {
        {"3:2:5", "天赋石", "2", "5", "-1", "-1", "-1"},
        {"3:2:5,4:1:0", "天赋石", "2", "5", "天赋精华", "1", "0"},
        {"", "", "", "", "-1", "-1", "-1"},
        {":2:5", "", "", "", "-1", "-1", "-1"},
        {"3:2", "", "", "", "-1", "-1", "-1"},                // cut short: no item
        {"3:2:5,4:1", "天赋石", "2", "5", "-1", "-1", "-1"},  // the special one cut short
        {"9:1:1", "", "1", "1", "-1", "-1", "-1"},            // an item the table lacks
    };
    for (const auto& c : cases) {
        auto root = Dictionary::create();
        talent::showNeededItems(*root, c.needItems, items);
        EXPECT_EQ(root->text("normalItem"), c.normal) << c.needItems;
        EXPECT_EQ(root->text("nor_need"), c.need) << c.needItems;
        EXPECT_EQ(root->text("nor_have"), c.have) << c.needItems;
        EXPECT_EQ(root->text("SpecialItem"), c.special) << c.needItems;
        EXPECT_EQ(root->text("spe_need"), c.speNeed) << c.needItems;
        EXPECT_EQ(root->text("spe_have"), c.speHave) << c.needItems;
    }
    auto root = textDictionary({{"normalItem", "旧"}, {"spe_need", "7"}});
    // The dictionary starts with old values. With three entries not even the defaults are written,
    // so both old values survive.
    talent::showNeededItems(*root, "3:2:5,4:1:0,3:1:1", items);
    EXPECT_EQ(root->text("normalItem"), "旧") << "three items fill nothing";
    EXPECT_EQ(root->text("spe_need"), "7");
}

TEST(TalentRules, GainsNameEachAttributeWithTheBonusNowAndNext) {
    // The gap between the two commas names no attribute and must not become a gain, which is why
    // two are expected.
    auto row = textDictionary({{"skillEffect", "shot3Pt,,pass"}, {"abilityAdd", "2"}});
    auto player = textDictionary({{"shot3Pt", "91"}, {"pass", "80"}});
    Ref<engine::Array> gains = talent::gains(*row, *player, 11);
    ASSERT_EQ(gains->count(), 2u);
    EXPECT_EQ(gains->dictAt(0)->text("abilityName"), "shot3Pt");
    EXPECT_EQ(gains->dictAt(0)->text("abilityCount"), "91");
    // Bonus per level times level: 2 x 11 = 22 now and 2 x 12 = 24 at the next level. The
    // attribute's own value, 91, is given separately and is not added in.
    EXPECT_EQ(gains->dictAt(0)->text("addOld"), "22");
    EXPECT_EQ(gains->dictAt(0)->text("addNew"), "24");
    EXPECT_EQ(gains->dictAt(1)->text("abilityName"), "pass");
}

// The rows are entered out of order so that sorting shows. Rows 2 and 3 share item 20, and row 5
// is the one with goodsType 1.
Ref<Dictionary> commodityTable() {
    auto table = Dictionary::create();
    table->set("7", textDictionary({{"id", "7"}, {"itemInfoId", "70"}, {"goodsType", "0"}}));
    table->set("2", textDictionary({{"id", "2"}, {"itemInfoId", "20"}, {"goodsType", "0"}}));
    table->set("5", textDictionary({{"id", "5"}, {"itemInfoId", "50"}, {"goodsType", "1"}}));
    table->set("3", textDictionary({{"id", "3"}, {"itemInfoId", "20"}, {"goodsType", "0"}}));
    return table;
}

TEST(TalentRules, TheGoodsToExchangeAreTheTablesOwnInOrder) {
    Ref<Dictionary> table = commodityTable();
    Ref<engine::Array> goods = talent::exchangeGoods(table);
    // Row 5 is left out because its goodsType is 1; the other three come by rising id, not in the
    // order they were entered.
    ASSERT_EQ(goods->count(), 3u);
    EXPECT_EQ(goods->dictAt(0)->text("id"), "2");
    EXPECT_EQ(goods->dictAt(1)->text("id"), "3");
    EXPECT_EQ(goods->dictAt(2)->text("id"), "7");
    // Writing into the result and then looking at the table is what tells a copy from a shared
    // row.
    goods->dictAt(0)->setText("itemId", "1");
    EXPECT_FALSE(table->dict("2")->has("itemId")) << "the rows shown are copies";
    EXPECT_EQ(talent::exchangeGoods(nullptr)->count(), 0u);
}

TEST(TalentRules, TheGoodsToBuyBackAreCopiesOfTheFirstRowOfEachSale) {
    Ref<Dictionary> table = commodityTable();
    // The sales refer to the table by itemInfoId. Item 20 fits two rows yet must give one good,
    // item 50 fits row 5, and item 99 fits none.
    auto sales = engine::Array::create();
    sales->add(
        textDictionary({{"id", "9"}, {"itemInfoId", "20"}, {"nums", "2"}, {"salePrice", "150"}}));
    sales->add(
        textDictionary({{"id", "4"}, {"itemInfoId", "50"}, {"nums", "1"}, {"salePrice", "80"}}));
    sales->add(
        textDictionary({{"id", "1"}, {"itemInfoId", "99"}, {"nums", "1"}, {"salePrice", "5"}}));
    Ref<engine::Array> goods = talent::buyBackGoods(table, sales);
    ASSERT_EQ(goods->count(), 2u) << "a sale without a row is left out";
    const Dictionary* first = goods->dictAt(0);
    // The good carries the sale's id in place of the row's, and the order goes by it: 4 comes
    // before 9 although sale 9 was added first.
    EXPECT_EQ(first->text("id"), "4");
    // This field is not in the sale, so it shows that the rest of row 5 came along.
    EXPECT_EQ(first->text("goodsType"), "1");
    EXPECT_EQ(first->text("buyPrice"), "80");
    const Dictionary* second = goods->dictAt(1);
    EXPECT_EQ(second->text("id"), "9");
    EXPECT_EQ(second->text("itemInfoId"), "20");
    EXPECT_EQ(second->text("nums"), "2");
    // The price is for the whole lot: 150 each for 2 pieces makes 300.
    EXPECT_EQ(second->text("buyPrice"), "300");
    EXPECT_EQ(table->dict("7")->text("id"), "7");
    // The id of the sale, 9, was written over a copy of a row for item 20; in the table itself the
    // row still says 2.
    EXPECT_EQ(table->dict("2")->text("id"), "2") << "the table is not written";
    EXPECT_EQ(table->dict("2")->text("goodsType"), "0");
}

// Price and count are unsigned 32-bit fields: their product is whole at their largest.
TEST(TalentRules, ABuyBackPriceIsTheWholeProductOfTheLargestFigures) {
    auto sales = engine::Array::create();
    sales->add(textDictionary(
        {{"id", "9"}, {"itemInfoId", "20"}, {"nums", "4294967295"}, {"salePrice", "4294967295"}}));
    sales->add(textDictionary(
        {{"id", "10"}, {"itemInfoId", "20"}, {"nums", "0"}, {"salePrice", "4294967295"}}));
    Ref<engine::Array> goods = talent::buyBackGoods(commodityTable(), sales);
    // A sale of no pieces is kept as a good with the price 0. It comes second because ids are
    // compared as numbers; compared as text, 10 would stand before 9.
    ASSERT_EQ(goods->count(), 2u);
    // The product is just under 2 to the 64th, so it fits an unsigned 64-bit integer but not a
    // signed one, and a double would round its last digits.
    EXPECT_EQ(goods->dictAt(0)->text("buyPrice"), "18446744065119617025");
    EXPECT_EQ(goods->dictAt(1)->text("buyPrice"), "0");
}

TEST(TalentRules, ArrangeSortsByTheKeysNumberBothWaysOrNotAtAll) {
    auto list = engine::Array::create();
    // The ids differ in length so that numeric order, 9 10 100, cannot be mistaken for text order,
    // 10 100 9.
    for (const char* id : {"10", "9", "100", "x"}) list->add(textDictionary({{"id", id}}));
    // An entry that is no dictionary has no key to sort by. The walk in ids passes over it, so
    // what is tested is that the real entries still come out in order.
    list->addText("not a dictionary");
    auto ids = [](const engine::Array& sorted) {
        std::string text;
        for (const Dictionary& entry : engine::dictionariesOf(&sorted))
            text += entry.text("id") + " ";
        return text;
    };
    // The id x is not a number and ranks below 9, so it comes first going up and last going down.
    EXPECT_EQ(ids(*talent::arrange(list, "id", "<")), "x 9 10 100 ");
    EXPECT_EQ(ids(*talent::arrange(list, "id", ">")), "100 10 9 x ");
    // A sign other than the two directions leaves the entries in the order they were added.
    EXPECT_EQ(ids(*talent::arrange(list, "id", "=")), "10 9 100 x ");
    EXPECT_EQ(talent::arrange(nullptr, "id", "<")->count(), 0u);
}

}  // namespace
