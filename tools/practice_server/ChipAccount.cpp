/*
 * Keeps an account's chips by changing its equipment in place: stock counts by chip id, and slot
 * fields inside each piece's dictionary. stockFrom fills the stock at the start, and later changes
 * go through record, which hands them to play and charges for an opened slot. Stock, tickets and
 * slot limits are not checked here, so callers must refuse bad requests before they record.
 */
#include "ChipAccount.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/io/PropertyList.h"
#include "protocol/MessageIds.h"

namespace practice::chips {

using engine::Dictionary;
using engine::Ref;

namespace {

// Slots are counted from 1, which leaves 0 free to mean no slot.
std::string slotKey(int slot) {
    return "slot" + std::to_string(slot);
}

// The pointer is borrowed from the account; writing through it changes the stored piece.
Dictionary* pieceOf(equipment::Account& a, int64_t eid) {
    auto found = a.pieces.find(eid);
    return found == a.pieces.end() ? nullptr : found->second.get();
}

void insert(equipment::Account& a, int64_t eid, int64_t chipId) {
    Dictionary* piece = pieceOf(a, eid);
    // A missing piece and a full one both end as slot 0, and then the stock is not touched either.
    const int slot = piece ? freeSlot(*piece) : 0;
    if (slot == 0) return;
    piece->setInt(slotKey(slot), chipId);
    --a.chips[chipId];
}

void openSlot(equipment::Account& a, int64_t eid) {
    if (Dictionary* piece = pieceOf(a, eid))
        piece->setInt("useSlot", piece->int64Value("useSlot") + 1);
}

void takeOut(equipment::Account& a, int64_t eid, int64_t chipId) {
    Dictionary* piece = pieceOf(a, eid);
    // An empty slot holds 0, so a chip id of 0 would match one; callers must rule it out.
    const int slot = piece ? slotHolding(*piece, chipId) : 0;
    if (slot == 0) return;
    piece->setInt(slotKey(slot), 0);
    ++a.chips[chipId];
}

// Two composes take 6 chips of the kind and add 2 of the kind named by superiorID. A chip not in
// the table changes nothing.
void compose(equipment::Account& a, int64_t chipId, int64_t composes) {
    const Dictionary* chip = table() ? table()->dict(std::to_string(chipId)) : nullptr;
    if (!chip) return;
    a.chips[chipId] -= composes * kChipsPerCompose;
    a.chips[chip->int64Value("superiorID")] += composes;
}

// The two numbers depend on the change: piece and chip for Insert and TakeOut, the piece alone for
// OpenSlot, chip and number of composes for Compose.
void play(equipment::Account& a, Change change, int64_t first, int64_t second) {
    switch (change) {
        case Change::Insert:
            return insert(a, first, second);
        case Change::OpenSlot:
            return openSlot(a, first);
        case Change::TakeOut:
            return takeOut(a, first, second);
        case Change::Compose:
            return compose(a, first, second);
    }
}

}  // namespace

const Dictionary* table() {
    // Read once, at the first call; the static reference keeps the table alive, so the returned
    // pointer stays valid.
    static const Ref<Dictionary> chips = engine::PropertyList::readDictionary(
        TIPOFF_PRACTICE_DATA "/../tables/equip_chip_info.plist");
    return chips;
}

int slotHolding(const Dictionary& piece, int64_t chipId) {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (piece.int64Value(slotKey(slot)) == chipId) return slot;
    return 0;
}

int freeSlot(const Dictionary& piece) {
    const int64_t unlocked = piece.int64Value("useSlot");
    // With two slots unlocked and the first filled this gives 2; with one unlocked and filled it
    // gives 0, even if slot 2 is empty.
    for (int slot = 1; slot <= kSlots && slot <= unlocked; ++slot)
        if (piece.int64Value(slotKey(slot)) == 0) return slot;
    return 0;
}

void stockFrom(const Exchange& e, equipment::Account& a) {
    Ref<Dictionary> stock = dataReply(e, msg::EquipChipList);
    // Counts are added to what is there, so rows of the same chip sum up, and a second call for an
    // account would double its stock.
    for (const Dictionary& chip :
         engine::dictionariesOf(stock ? stock->array("chipInfos") : nullptr))
        a.chips[chip.int64Value("chipId")] += chip.int64Value("nums");
}

void record(const Exchange& e, Change change, int64_t first, int64_t second) {
    play(equipment::accountOf(e), change, first, second);
    if (change == Change::OpenSlot) changeFigures(e, {.ticket = -kSlotPrice});
}

}  // namespace practice::chips
