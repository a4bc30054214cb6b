/*
 * Joins server replies and static tables into the dictionaries that the equipment screens show. A
 * commodity or a sale names its kind by "itemInfoId"; the kind is looked up and copied, and the
 * keys of that one offer are written on the copy. Pieces from a reply are likewise copied before
 * their remake and chip entries are attached. The functions keep no state, and a missing table
 * gives an empty array or null instead of a failure.
 */
#include "game/team/equipment/EquipmentPieces.h"

#include <string>

namespace game::equipment {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kExchangeSale = "1";
constexpr const char* kBuyBackSale = "2";

// The table entries that the non-zero values of key1..key3 name, in that order.
Ref<Array> entriesNamed(const Dictionary& piece, const char* key, const Dictionary* table) {
    auto entries = Array::create();
    // Without a table the array is empty but still there, so withDetails sets "remakeInfo" and
    // "slotInfo" on a piece either way.
    if (!table) return entries;
    for (int n = 1; n <= 3; ++n) {
        // The key is built from the prefix and n, as "remake" and 2 give "remake2". With remake1 =
        // 5, remake2 = 0 and remake3 = 9 the result holds entries 5 and 9 side by side, so an
        // index in it does not tell which of the three keys it came from.
        const int64_t id = piece.int64Value(key + std::to_string(n));
        if (id == 0) continue;
        if (Dictionary* entry = table->dict(std::to_string(id)))
            entries->add(Ref<Dictionary>(entry));
    }
    return entries;
}

const Dictionary* kindOf(const Dictionary* kinds, const std::string& id) {
    return kinds ? kinds->dict(id) : nullptr;
}

}  // namespace

Dictionary* GetEquipmentData(const Dictionary* dict, std::string_view listKey,
                             std::string_view fieldKey, int64_t value) {
    if (!dict) return nullptr;
    // The match is returned in place, not copied: a change made through the pointer changes the
    // dictionary that was searched.
    for (Dictionary& item : engine::dictionariesOf(dict->array(listKey)))
        if (item.int64Value(fieldKey) == value) return &item;
    return nullptr;
}

Ref<Dictionary> withDetails(const Dictionary& reply, const Dictionary* remakes,
                            const Dictionary* chips) {
    Ref<Dictionary> shown = reply.shallowCopy();
    auto pieces = Array::create();
    for (const Dictionary& piece : engine::dictionariesOf(reply.array("equipListInfos"))) {
        // Three levels are made new here: the reply, its array and the pieces in it. The remake
        // and chip entries are not copied; they remain the tables' own dictionaries and must be
        // treated as read-only.
        Ref<Dictionary> copy = piece.shallowCopy();
        copy->set("remakeInfo", entriesNamed(piece, "remake", remakes));
        copy->set("slotInfo", entriesNamed(piece, "slot", chips));
        pieces->add(copy);
    }
    shown->set("equipListInfos", pieces);
    return shown;
}

Ref<Dictionary> shopPieceFor(int part, int64_t position, const Dictionary* commodities,
                             const Dictionary* kinds) {
    if (!commodities) return nullptr;
    // Both ends count, which makes 15 ids. The walk goes upward, so of two commodities that suit
    // the part and position the one with the lower id is offered; ids the table lacks are passed
    // over.
    for (int id = kFirstCommodity; id <= kLastCommodity; ++id) {
        const Dictionary* commodity = commodities->dict(std::to_string(id));
        const Dictionary* kind = commodity ? kindOf(kinds, commodity->text("itemInfoId")) : nullptr;
        if (!kind || kind->int64Value("equipPos") != part ||
            kind->int64Value("equipJob") != position)
            continue;
        Ref<Dictionary> piece = kind->shallowCopy();  // the table stays as it was loaded
        piece->setText("commodityId", commodity->text("commodityId"));
        return piece;
    }
    return nullptr;
}

Ref<Array> exchangeGoods(const Dictionary* commodities, const Dictionary* kinds) {
    auto goods = Array::create();
    if (!commodities) return goods;
    for (int id = kFirstCommodity; id <= kLastCommodity; ++id) {
        const Dictionary* commodity = commodities->dict(std::to_string(id));
        const Dictionary* kind = commodity ? kindOf(kinds, commodity->text("itemInfoId")) : nullptr;
        if (!kind) continue;
        Ref<Dictionary> good = kind->shallowCopy();
        good->setText("saleType", kExchangeSale);
        // Goods are made per commodity, not per kind: two commodities of one kind give two goods,
        // told apart by this id.
        good->setText("commodityId", commodity->text("commodityId"));
        goods->add(good);
    }
    return goods;
}

// Two sold pieces of one kind are two goods, each with its own sale id: each is a copy.
Ref<Array> buyBackGoods(const Array* sales, const Dictionary* kinds) {
    auto goods = Array::create();
    for (const Dictionary& sale : engine::dictionariesOf(sales)) {
        const Dictionary* kind = kindOf(kinds, sale.text("itemInfoId"));
        if (!kind) continue;
        Ref<Dictionary> good = kind->shallowCopy();
        good->setText("saleType", kBuyBackSale);
        // Written over the copied kind, so on a buy-back good "id" means the sale, whatever the
        // kind's own entry held there.
        good->setText("id", sale.text("id"));
        good->setText("salePrice", sale.text("salePrice"));
        goods->add(good);
    }
    return goods;
}

}  // namespace game::equipment
