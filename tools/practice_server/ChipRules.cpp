/*
 * Answers the chip requests: each handler looks up the account's equipment, refuses with a code in
 * e.result or has chips::record make the change, and replies with what the window needs. The
 * handlers only read the equipment themselves. Pieces are shared with the account and change in
 * place, so values for the reply that depend on the old state are taken before record is called.
 */
#include "ChipRules.h"

#include <string>

#include "ChipAccount.h"
#include "EquipmentAccount.h"
#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr uint16_t kAllOpen = 30314, kTooFew = 30315, kNoSuchPiece = 30316, kSlotsFull = 30317,
                   kNotInStock = 30318, kAlreadySet = 30319, kNotSet = 30320;

Ref<Dictionary> pieceOf(const equipment::Account& a, int64_t eid) {
    auto found = a.pieces.find(eid);
    return found == a.pieces.end() ? nullptr : found->second;
}

// Looks the chip up without adding an entry; a chip never owned counts as 0.
int64_t held(const equipment::Account& a, int64_t chipId) {
    auto found = a.chips.find(chipId);
    return found == a.chips.end() ? 0 : found->second;
}

void stock(Exchange& e) {
    auto list = engine::Array::create();
    for (const auto& [chipId, nums] : equipment::accountOf(e).chips) {
        // A chip used up keeps its entry with a count of 0, so such entries are left out.
        if (nums <= 0) continue;
        auto chip = Dictionary::create();
        chip->setInt("chipId", chipId);
        chip->setInt("nums", nums);
        list->add(chip);
    }
    e.reply->set("chipInfos", list);
}

// Gives the first reason that applies, or 0 when the chip may go in. The piece comes first because
// the later checks read it. A chip already set is refused even when more of its kind are in stock.
uint16_t refusalToInsert(const Dictionary* piece, const equipment::Account& a, int64_t chipId) {
    if (!piece) return kNoSuchPiece;
    if (held(a, chipId) <= 0) return kNotInStock;
    if (chips::slotHolding(*piece, chipId) != 0) return kAlreadySet;
    if (chips::freeSlot(*piece) == 0) return kSlotsFull;
    return 0;
}

void insert(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid"), chipId = e.request.int64Value("chipId");
    const equipment::Account& account = equipment::accountOf(e);
    Ref<Dictionary> piece = pieceOf(account, eid);
    e.result = refusalToInsert(piece, account, chipId);
    if (e.result != 0) return;
    auto inserted = Dictionary::create();
    // Must be asked before record: the account's insert picks the slot by the same freeSlot, and
    // afterwards that slot is filled and the answer would be another.
    inserted->setInt("pos", chips::freeSlot(*piece));
    inserted->setInt("chipId", chipId);
    auto list = engine::Array::create();
    list->add(inserted);
    e.reply->set("chipListInfos", list);
    chips::record(e, chips::Change::Insert, eid, chipId);
}

void openSlot(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid");
    Ref<Dictionary> piece = pieceOf(equipment::accountOf(e), eid);
    if (!piece) return void(e.result = kNoSuchPiece);
    // Kept from before the change, because record raises useSlot in this same piece; reading it
    // again for the reply would count the new slot twice.
    const int64_t opened = piece->int64Value("useSlot");
    // The piece's own maxSlot and the general limit both hold: a piece with maxSlot 2 stops at 2
    // although kSlots is 3.
    if (opened >= piece->int64Value("maxSlot") || opened >= chips::kSlots)
        return void(e.result = kAllOpen);
    if (walletOf(e).ticket < chips::kSlotPrice) return void(e.result = kShortOfTickets);
    chips::record(e, chips::Change::OpenSlot, eid);
    e.reply->setInt("eid", eid);
    e.reply->setInt("useSlot", opened + 1);
}

void takeOut(Exchange& e) {
    const int64_t eid = e.request.int64Value("eid"), chipId = e.request.int64Value("chipId");
    Ref<Dictionary> piece = pieceOf(equipment::accountOf(e), eid);
    if (!piece) return void(e.result = kNoSuchPiece);
    // Id 0 is refused by itself, since slotHolding would find an empty slot for it.
    if (chipId == 0 || chips::slotHolding(*piece, chipId) == 0) return void(e.result = kNotSet);
    chips::record(e, chips::Change::TakeOut, eid, chipId);
    e.reply->setInt("eid", eid);
    e.reply->setInt("chipId", chipId);
}

void compose(Exchange& e) {
    const int64_t chipId = e.request.int64Value("chipId"), composes = e.request.int64Value("nums");
    const Dictionary* chip =
        chips::table() ? chips::table()->dict(std::to_string(chipId)) : nullptr;
    // A chip whose superiorID names no row of the table has no next quality and cannot be
    // composed.
    const Dictionary* next = chip ? chips::table()->dict(chip->text("superiorID")) : nullptr;
    // The missing chip, the missing next quality, a number below 1 and too small a stock share one
    // answer. With 7 chips, 2 composes need 6 and pass; 3 need 9 and are refused.
    if (!next || composes < 1 ||
        held(equipment::accountOf(e), chipId) < composes * chips::kChipsPerCompose)
        return void(e.result = kTooFew);
    chips::record(e, chips::Change::Compose, chipId, composes);
    e.reply->setInt("toChipId", next->int64Value("chip_Id"));
}

}  // namespace

// Both the list and the changes work on the account's equipment, so a list asked for after a
// change already shows it.
void addChipRules(RuleTable& rules) {
    rules[msg::EquipChipList] = stock;
    rules[msg::EquipChip] = insert;
    rules[msg::EquipChipOpenSlot] = openSlot;
    rules[msg::EquipChipOffSlot] = takeOut;
    rules[msg::EquipChipCompose] = compose;
}

}  // namespace practice
