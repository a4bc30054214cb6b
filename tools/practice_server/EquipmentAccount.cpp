/*
 * Holds the state behind the equipment rules: it fills an account's part from the data files once,
 * then plays changes on it. A change enters through record, which has play pick the helper and
 * books the returned amount on the manager's money. Pieces and sales are both keyed by the piece's
 * id, so a piece that is sold and bought back keeps it. The helpers do not report refusals: an
 * unknown id leaves the pieces as they are, so callers check and answer first. The tables of kinds
 * and commodities are shared by all accounts, and pieces are copies.
 */
#include "EquipmentAccount.h"

#include <string>

#include "ChipAccount.h"
#include "StrengthenAccount.h"
#include "engine/core/Array.h"
#include "engine/io/PropertyList.h"
#include "protocol/MessageIds.h"

namespace practice::equipment {

using engine::Dictionary;
using engine::Ref;

namespace {

// Fields of a kind that its pieces do not carry.
constexpr const char* kPrices[] = {"buyMoney", "pointPrice"};

// A piece of the data files: its kind's fields under its own.
Ref<Dictionary> startingPiece(const Dictionary& own) {
    Ref<Dictionary> piece = pieceOf(own.int64Value("equipId"), own.int64Value("eid"));
    if (!piece) return nullptr;
    // The piece's own fields are written last and win over the kind's, so a stored playerId
    // replaces the 0 that pieceOf sets.
    for (const auto& [key, value] : own) piece->set(key.text, value);
    return piece;
}

// Puts the piece on the player and frees whatever he wore on the same part. The wearer is a single
// field of the piece, so one worn by another player simply moves.
void wear(Account& a, int64_t eid, int64_t playerId) {
    auto found = a.pieces.find(eid);
    if (found == a.pieces.end()) return;
    const int64_t part = found->second->int64Value("equipPos");
    for (auto& [id, piece] : a.pieces)
        if (piece->int64Value("playerId") == playerId && piece->int64Value("equipPos") == part)
            piece->setInt("playerId", 0);
    // Must follow the loop, which also clears this piece if the player already wears it.
    found->second->setInt("playerId", playerId);
}

// Each change answers what it made (above 0) or cost (below 0) in money.
int64_t sell(Account& a, int64_t eid) {
    auto found = a.pieces.find(eid);
    if (found == a.pieces.end()) return 0;
    auto sale = Dictionary::create();
    sale->setInt("id", eid);
    sale->setInt("itemInfoId", found->second->int64Value("equipId"));
    sale->setInt("nums", 1);
    // Read before the erase below, which ends the use of found.
    const int64_t money = found->second->int64Value("returnMoney");
    sale->setInt("salePrice", money);
    a.sales[eid] = sale;
    a.pieces.erase(found);
    return money;
}

void exchange(Account& a, int64_t commodityId, int64_t eid) {
    const Dictionary* commodity = commodities()->dict(std::to_string(commodityId));
    Ref<Dictionary> piece = commodity ? pieceOf(commodity->int64Value("itemInfoId"), eid) : nullptr;
    if (!piece) return;
    // Paid in points, so play reports 0 money; whether the points suffice is checked by the
    // caller.
    a.points -= commodity->int64Value("price");
    a.pieces[eid] = piece;
}

int64_t quickBuy(Account& a, int64_t equipId, int64_t playerId, int64_t eid) {
    Ref<Dictionary> piece = pieceOf(equipId, eid);
    if (!piece) return 0;
    // The piece has to be in the map before wear, which looks it up by id.
    a.pieces[eid] = piece;
    wear(a, eid, playerId);
    return -priceOf(equipId);
}

int64_t buyBack(Account& a, int64_t saleId) {
    auto found = a.sales.find(saleId);
    if (found == a.sales.end()) return 0;
    // Rebuilt from its kind under the old id and worn by nobody; the sale record keeps no other
    // fields of the piece.
    Ref<Dictionary> piece = pieceOf(found->second->int64Value("itemInfoId"), saleId);
    const int64_t money = found->second->int64Value("salePrice");
    if (piece) a.pieces[saleId] = piece;
    a.sales.erase(found);
    // The price is what the sale brought: sold for 500 and bought back, the two changes sum to 0.
    return -money;
}

// What first and second mean depends on the change: piece and player for Wear, kind and player for
// QuickBuy, a commodity for Exchange, a sale for BuyBack. The void helpers use the comma operator
// to answer 0 money.
int64_t play(Account& a, Change change, int64_t first, int64_t second) {
    switch (change) {
        case Change::Wear:
            return wear(a, first, second), 0;
        case Change::TakeOff:
            if (auto found = a.pieces.find(first); found != a.pieces.end())
                found->second->setInt("playerId", 0);
            return 0;
        case Change::Sell:
            return sell(a, first);
        case Change::Exchange:
            // The counter moves on even if no piece results, so ids can have gaps.
            return exchange(a, first, ++a.lastPiece), 0;
        case Change::QuickBuy:
            return quickBuy(a, first, second, ++a.lastPiece);
        case Change::BuyBack:
            return buyBack(a, first);
        case Change::Strengthen:
            return strengthen(a, first);
        case Change::UpStep:
            return upStep(a, first);
    }
    return 0;
}

}  // namespace

// Read once on the first call and kept for the program's run; the lookups below allow for a null
// table.
const Dictionary* kinds() {
    static const Ref<Dictionary> table =
        engine::PropertyList::readDictionary(TIPOFF_PRACTICE_DATA "/../tables/equip_info.plist");
    return table;
}

const Dictionary* commodities() {
    static const Ref<Dictionary> table = engine::PropertyList::readDictionary(
        TIPOFF_PRACTICE_DATA "/../tables/point_shop_commodity.plist");
    return table;
}

int64_t priceOf(int64_t equipId) {
    const Dictionary* kind = kinds() ? kinds()->dict(std::to_string(equipId)) : nullptr;
    return kind ? kind->int64Value("buyMoney") : 0;
}

Ref<Dictionary> pieceOf(int64_t equipId, int64_t eid) {
    const Dictionary* kind = kinds() ? kinds()->dict(std::to_string(equipId)) : nullptr;
    if (!kind) return nullptr;
    // Copied so that setting the id and wearer does not write into the shared table.
    Ref<Dictionary> piece = kind->shallowCopy();
    for (const char* price : kPrices) piece->remove(price);  // the kind's, not the piece's
    piece->setInt("eid", eid);
    piece->setInt("playerId", 0);
    return piece;
}

Account& accountOf(const Exchange& e) {
    Account& a = clubOf(e).equipment;
    if (a.started) return a;
    // Set before the loading, so a call made during it would get the part as filled so far instead
    // of starting again.
    a.started = true;
    Ref<Dictionary> owned = dataReply(e, msg::EquipGetUserList);
    for (const Dictionary& own :
         engine::dictionariesOf(owned ? owned->array("equipListInfos") : nullptr))
        if (Ref<Dictionary> piece = startingPiece(own)) a.pieces[own.int64Value("eid")] = piece;
    Ref<Dictionary> sold = dataReply(e, msg::CommonExchangeShopSaleList);
    // The sales are held by reference to the loaded dictionaries, not rebuilt as the pieces are.
    for (Dictionary& sale : engine::dictionariesOf(sold ? sold->array("items") : nullptr))
        a.sales[sale.int64Value("id")] = Ref<Dictionary>(&sale);
    chips::stockFrom(e, a);
    return a;
}

void record(const Exchange& e, Change change, int64_t first, int64_t second) {
    changeFigures(e, {.money = play(equipment::accountOf(e), change, first, second)});
}

}  // namespace practice::equipment
