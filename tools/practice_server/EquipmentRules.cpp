/*
 * Checks the equipment requests and answers them, leaving the changes themselves to
 * equipment::record. A handler that changes something first looks up the piece, commodity or sale
 * in the account or the tables, sets e.result and stops if a condition fails, and only then
 * records the change and fills the reply. That order matters because record gives no refusal back.
 * Wearing a piece and buying one for a player share the same test, refusalToWear. The listing
 * handlers read the account and answer with a single page or none at all.
 */
#include "EquipmentRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "EquipmentAccount.h"
#include "PlayersRules.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using equipment::Change;

// kNoSuchPiece has wider use than its name: it also answers for a player who is not found and for
// taking off a piece nobody wears.
constexpr uint16_t kWorn = 30301, kAboveLevel = 30302, kWrongPosition = 30303, kNotOwned = 30304,
                   kNoSuchGood = 30307, kHasChips = 30310, kNoSuchPiece = 30316,
                   kNoSuchSale = 30403, kTooFewPoints = 12028;

// Returns a Ref of its own rather than a place in the map, so the piece outlives being erased by a
// sale.
Ref<Dictionary> ownedPiece(const equipment::Account& a, int64_t eid) {
    auto found = a.pieces.find(eid);
    return found == a.pieces.end() ? nullptr : found->second;
}

bool hasChips(const Dictionary& piece) {
    return piece.int64Value("slot1") || piece.int64Value("slot2") || piece.int64Value("slot3");
}

void wornPieces(Exchange& e) {
    auto pieces = Array::create();
    const int64_t playerId = e.request.int64Value("playerId");
    const equipment::Account& account = equipment::accountOf(e);
    // Player 0 marks a piece as worn by nobody, so a request for player 0 lists the free pieces.
    for (const auto& [eid, piece] : account.pieces)
        if (piece->int64Value("playerId") == playerId) pieces->add(piece);
    e.reply->set("equipListInfos", pieces);
}

// The pieces on no player that suit one of the positions at the level, the best first.
void fittingPieces(Exchange& e) {
    std::vector<Ref<Dictionary>> fitting;
    const int64_t level = e.request.int64Value("equipLevel");
    const int64_t first = e.request.int64Value("equipJob1"),
                  second = e.request.int64Value("equipJob2");
    const equipment::Account& account = equipment::accountOf(e);
    for (const auto& [eid, piece] : account.pieces) {
        // A second position of 0 means there is none; without that test a piece whose job is 0
        // would match it.
        const int64_t job = piece->int64Value("equipJob");
        if (piece->int64Value("playerId") == 0 && piece->int64Value("equipLevel") <= level &&
            (job == first || (second != 0 && job == second)))
            fitting.push_back(piece);
    }
    // Stable, so pieces of equal appraise keep the account's order: 80, 95, 80 becomes 95 and then
    // the two 80s as they stood.
    std::stable_sort(fitting.begin(), fitting.end(), [](const auto& a, const auto& b) {
        return a->int64Value("equipAppraise") > b->int64Value("equipAppraise");
    });
    auto pieces = Array::create();
    for (const auto& piece : fitting) pieces->add(piece);
    e.reply->set("equipListInfos", pieces);
    e.reply->setInt("nowPage", 1);
    e.reply->setInt("allPage", 1);
}

// Answers 0 when the player may wear the piece, else the first reason against it. The null checks
// come first because the later ones read both dictionaries. Who wears the piece now is not looked
// at.
uint16_t refusalToWear(const Dictionary* piece, const Dictionary* player) {
    if (!piece) return kNotOwned;
    if (!player) return kNoSuchPiece;
    // An equal level is enough: a level 20 piece suits a level 20 player, a level 21 piece does
    // not.
    if (piece->int64Value("equipLevel") > player->int64Value("level")) return kAboveLevel;
    const int64_t job = piece->int64Value("equipJob");
    // Either of the player's two positions will do.
    if (job != player->int64Value("suit1") && job != player->int64Value("suit2"))
        return kWrongPosition;
    return 0;
}

void wearPiece(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid"), playerId = e.request.int64Value("playerId");
    Ref<Dictionary> player = clubPlayer(e, static_cast<int>(playerId));
    e.result = refusalToWear(ownedPiece(equipment::accountOf(e), eid), player);
    // Recorded only when nothing speaks against it; a piece on another player is moved, and
    // whatever this player wore on that part comes off.
    if (e.result == 0) equipment::record(e, Change::Wear, eid, playerId);
}

void takeOff(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid");
    Ref<Dictionary> piece = ownedPiece(equipment::accountOf(e), eid);
    if (!piece || piece->int64Value("playerId") == 0) return void(e.result = kNoSuchPiece);
    equipment::record(e, Change::TakeOff, eid);
    e.reply->setInt("eid", eid);
}

void sellPiece(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid");
    Ref<Dictionary> piece = ownedPiece(equipment::accountOf(e), eid);
    if (!piece) return void(e.result = kNoSuchPiece);
    // A worn piece has to be taken off first, and one with a chip in any of its three slots is
    // refused too.
    if (piece->int64Value("playerId") != 0) return void(e.result = kWorn);
    if (hasChips(*piece)) return void(e.result = kHasChips);
    equipment::record(e, Change::Sell, eid);
    e.reply->setInt("eid", eid);
    // The sale has already removed the piece from the account; the Ref held here keeps its fields
    // readable.
    e.reply->setInt("equipId", piece->int64Value("equipId"));
}

// Tells whether the exchange table offers this kind, not whether the account has sold one. Entries
// that are not dictionaries are skipped by the cast.
bool sold(int64_t equipId) {
    for (const auto& [key, value] : *equipment::commodities())
        if (auto* commodity = dynamic_cast<Dictionary*>(value.get());
            commodity && commodity->int64Value("itemInfoId") == equipId)
            return true;
    return false;
}

void quickBuy(Exchange& e) {
    const int64_t equipId = e.request.int64Value("equipId");
    const int64_t playerId = e.request.int64Value("playerId");
    // A trial piece with id 0, used only for the test below and never stored; record makes the
    // real one under a new id. A kind not on offer gives null.
    Ref<Dictionary> piece = sold(equipId) ? equipment::pieceOf(equipId, 0) : nullptr;
    e.result = refusalToWear(piece, clubPlayer(e, static_cast<int>(playerId)));
    // A null piece comes back as not owned, which for a purchase means there is no such good.
    if (e.result == kNotOwned) e.result = kNoSuchGood;
    if (e.result != 0) return;
    // Tested last, so a piece the player could not wear is refused for that reason even when money
    // is short too. Having exactly the price is enough.
    if (walletOf(e).money < equipment::priceOf(equipId)) return void(e.result = kShortOfMoney);
    equipment::record(e, Change::QuickBuy, equipId, playerId);
    e.reply->setInt("equipId", equipId);
    e.reply->setInt("useMoney", equipment::priceOf(equipId));
}

void exchangePiece(Exchange& e) {
    const int64_t id = e.request.int64Value("id");
    const Dictionary* commodity = equipment::commodities()->dict(std::to_string(id));
    // Both lookups must succeed: the commodity has to exist and lead to a known kind of equipment,
    // since the exchange would otherwise do nothing and still be answered as done.
    if (!commodity || !equipment::kinds()->dict(commodity->text("itemInfoId")))
        return void(e.result = kNoSuchGood);
    if (equipment::accountOf(e).points < commodity->int64Value("price"))
        return void(e.result = kTooFewPoints);
    equipment::record(e, Change::Exchange, id);
    e.reply->setInt("id", id);
}

void saleList(Exchange& e) {
    auto items = Array::create();
    const equipment::Account& account = equipment::accountOf(e);
    for (const auto& [id, sale] : account.sales) items->add(sale);
    e.reply->set("items", items);
    // The type is handed back as asked and does not filter the sales.
    e.reply->setInt("type", e.request.int64Value("type"));
    e.reply->setInt("nowPage", 1);
    e.reply->setInt("allPage", 1);
}

void buyBack(Exchange& e) {
    const int64_t id = e.request.int64Value("id");
    const auto& sales = equipment::accountOf(e).sales;
    auto found = sales.find(id);
    if (found == sales.end()) return void(e.result = kNoSuchSale);
    // Fetched before the change, which erases the sale and leaves found unusable. The kind belongs
    // to the shared table, so its name can still be read for the reply.
    const Dictionary* kind =
        equipment::kinds()->dict(std::to_string(found->second->int64Value("itemInfoId")));
    if (walletOf(e).money < found->second->int64Value("salePrice"))
        return void(e.result = kShortOfMoney);
    equipment::record(e, Change::BuyBack, id);
    e.reply->setInt("id", id);
    e.reply->setInt("type", e.request.int64Value("type"));
    e.reply->setText("name", kind ? kind->text("equipName") : "");
}

}  // namespace

// Two of these ids, EquipGetUserList and CommonExchangeShopSaleList, also name the data replies
// that fill the account at its start; once registered, the handlers answer from the account as it
// has become.
void addEquipmentRules(RuleTable& rules) {
    rules[msg::EquipGetUserSingle] = wornPieces;
    rules[msg::EquipGetUserList] = fittingPieces;
    rules[msg::EquipHave] = wearPiece;
    rules[msg::EquipOff] = takeOff;
    rules[msg::EquipSale] = sellPiece;
    rules[msg::EquipQuickBuy] = quickBuy;
    rules[msg::CommonExchangeShopBuy] = exchangePiece;
    rules[msg::CommonExchangeShopSaleList] = saleList;
    rules[msg::CommonExchangeShopBuyBack] = buyBack;
}

}  // namespace practice
