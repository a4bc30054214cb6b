// What the equipment screens work out from replies and tables, without a screen: the piece
// found by a field, the remakes and chips named, the shop's offer for a part and position,
// and the goods of the exchange window's tabs.
#include <gtest/gtest.h>

#include "engine/io/JsonReader.h"
#include "game/team/equipment/EquipmentPieces.h"

namespace {

using engine::Dictionary;
using engine::Ref;
namespace equipment = game::equipment;

Ref<Dictionary> json(const char* text) {
    return engine::JsonReader::parseDictionary(text);
}

// Part 1 has positions 1 and 3, part 2 has only position 2, and part 3 has nothing. The gaps serve
// the cases where no offer may be found.
const char* kKinds = R"({
  "50011": {"equipId": "50011", "equipPos": "1", "equipJob": "1", "equipName": "控卫球衣"},
  "50013": {"equipId": "50013", "equipPos": "1", "equipJob": "3", "equipName": "小前球衣"},
  "50022": {"equipId": "50022", "equipPos": "2", "equipJob": "2", "equipName": "分卫球鞋"}
})";

// 100088 names an item with no entry in kKinds. 100200 names 50011 a second time, so it competes
// with 100087 for part 1, position 1, and it also lies outside the range that the exchange goods
// are taken from.
const char* kCommodities = R"({
  "100087": {"commodityId": "100087", "itemInfoId": "50011"},
  "100088": {"commodityId": "100088", "itemInfoId": "40000"},
  "100089": {"commodityId": "100089", "itemInfoId": "50013"},
  "100093": {"commodityId": "100093", "itemInfoId": "50022"},
  "100200": {"commodityId": "100200", "itemInfoId": "50011"}
})";

TEST(EquipmentPieces, APieceIsFoundByAFieldReadAsAnInteger) {
    // The reply holds its numbers as text while the lookup takes an integer, so "2" has to match
    // 2. Pieces 8 and 9 both do, and the first in list order, 8, is the one returned.
    Ref<Dictionary> reply = json(R"({"equipListInfos": [
        {"eid": "7", "equipPos": "1"}, {"eid": "8", "equipPos": "2"}, {"eid": "9", "equipPos": "2"}]})");
    ASSERT_TRUE(equipment::GetEquipmentData(reply, "equipListInfos", "equipPos", 2));
    EXPECT_EQ(equipment::GetEquipmentData(reply, "equipListInfos", "equipPos", 2)->text("eid"),
              "8");
    // Three ways to find nothing, each giving null: no piece with the value, no list under that
    // name, and no reply at all.
    EXPECT_FALSE(equipment::GetEquipmentData(reply, "equipListInfos", "equipPos", 3));
    EXPECT_FALSE(equipment::GetEquipmentData(reply, "missing", "equipPos", 1));
    EXPECT_FALSE(equipment::GetEquipmentData(nullptr, "equipListInfos", "equipPos", 1));
}

TEST(EquipmentPieces, RemakesAndChipsAreTheNamedEntriesAndTheReplyStaysAsItCame) {
    // Of the three remake fields only remake1 yields an entry: "2" is in the table, "0" means none
    // and "9" is not there. Of the slots, slot2 alone names a chip.
    Ref<Dictionary> reply = json(R"({"equipListInfos": [
        {"eid": "1", "remake1": "2", "remake2": "0", "remake3": "9", "slot1": "0", "slot2": "1"}]})");
    Ref<Dictionary> remakes = json(R"({"2": {"name": "爆发改造"}})");
    Ref<Dictionary> chips = json(R"({"1": {"name": "红芯片"}})");
    Ref<Dictionary> shown = equipment::withDetails(*reply, remakes, chips);
    const Dictionary* piece = shown->array("equipListInfos")->dictAt(0);
    ASSERT_EQ(piece->array("remakeInfo")->count(), 1u) << "0 is empty, 9 has no entry";
    EXPECT_EQ(piece->array("remakeInfo")->dictAt(0)->text("name"), "爆发改造");
    ASSERT_EQ(piece->array("slotInfo")->count(), 1u);
    EXPECT_EQ(piece->array("slotInfo")->dictAt(0)->text("name"), "红芯片");
    // The details go onto a copy that reaches down to the pieces themselves; a copy of the outer
    // dictionary alone would share the pieces and fail here.
    EXPECT_FALSE(reply->array("equipListInfos")->dictAt(0)->has("remakeInfo"));
    // Without tables the arrays are still there but empty, so a reader can count them without
    // testing for null first.
    EXPECT_EQ(equipment::withDetails(*reply, nullptr, nullptr)
                  ->array("equipListInfos")
                  ->dictAt(0)
                  ->array("slotInfo")
                  ->count(),
              0u);
}

TEST(EquipmentPieces, TheShopOffersTheFirstCommodityOfThePartAndPosition) {
    // Part and position must both match. Part 2 with position 1 gets no offer although each number
    // occurs in the table, because no single kind has both; part 1 with position 1 gets 100087,
    // not the later 100200.
    Ref<Dictionary> kinds = json(kKinds), commodities = json(kCommodities);
    struct Case {
        int part;
        int64_t position;
        const char* commodity;  // none for no offer
    } cases[] = {
        {1, 1, "100087"}, {1, 3, "100089"}, {2, 2, "100093"}, {2, 1, nullptr}, {3, 1, nullptr}};
    for (const Case& c : cases) {
        Ref<Dictionary> offer = equipment::shopPieceFor(c.part, c.position, commodities, kinds);
        if (!c.commodity) {
            EXPECT_FALSE(offer) << c.part << "/" << c.position;
            continue;
        }
        ASSERT_TRUE(offer) << c.part << "/" << c.position;
        EXPECT_EQ(offer->text("commodityId"), c.commodity);
    }
    // The offer carries a commodityId that the kind lacks, so it must be a new dictionary. Writing
    // into the kind would leave the id there for later lookups.
    EXPECT_FALSE(kinds->dict("50011")->has("commodityId")) << "the table is not written";
    EXPECT_FALSE(equipment::shopPieceFor(1, 1, nullptr, kinds));
}

TEST(EquipmentPieces, TheExchangeGoodsAreTheEquipmentCommoditiesInOrderWithTheirKinds) {
    Ref<Dictionary> kinds = json(kKinds), commodities = json(kCommodities);
    // Five commodities go in and three come out: 100088 falls for want of a kind and 100200 for
    // its id, leaving 100087, 100089 and 100093 in table order.
    Ref<engine::Array> goods = equipment::exchangeGoods(commodities, kinds);
    ASSERT_EQ(goods->count(), 3u)
        << "a commodity without a kind and one outside the range left out";
    EXPECT_EQ(goods->dictAt(0)->text("commodityId"), "100087");
    EXPECT_EQ(goods->dictAt(2)->text("commodityId"), "100093");
    for (const Dictionary& good : engine::dictionariesOf(goods.get()))
        EXPECT_EQ(good.text("saleType"), "1");
    // A missing commodity table gives an empty array, not null, so the result can be counted at
    // once.
    EXPECT_EQ(equipment::exchangeGoods(nullptr, kinds)->count(), 0u);
}

TEST(EquipmentPieces, TwoSoldPiecesOfOneKindAreTwoGoodsEachWithItsSale) {
    Ref<Dictionary> kinds = json(kKinds);
    // Sales 31 and 32 share the kind 50013 but differ in id and price. If the goods were keyed by
    // kind, or the kind itself were written, one sale would overwrite the other.
    Ref<Dictionary> sales = json(R"({"items": [
        {"id": "31", "itemInfoId": "50013", "salePrice": "6000"},
        {"id": "32", "itemInfoId": "50013", "salePrice": "5000"},
        {"id": "33", "itemInfoId": "77777", "salePrice": "1"}]})");
    Ref<engine::Array> goods = equipment::buyBackGoods(sales->array("items"), kinds);
    ASSERT_EQ(goods->count(), 2u) << "a sale without a kind is left out";
    EXPECT_EQ(goods->dictAt(0)->text("id"), "31");
    EXPECT_EQ(goods->dictAt(0)->text("salePrice"), "6000");
    EXPECT_EQ(goods->dictAt(1)->text("id"), "32");
    // Sale type 2 marks a good to buy back, where the exchange goods carry 1.
    EXPECT_EQ(goods->dictAt(1)->text("saleType"), "2");
    EXPECT_FALSE(kinds->dict("50013")->has("id")) << "the table entry is copied, not written";
    EXPECT_EQ(equipment::buyBackGoods(nullptr, kinds)->count(), 0u);
}

}  // namespace
