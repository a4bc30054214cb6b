// The chips of one account as the practice server keeps them, in the account's equipment:
// the club's stock by chip id and the chips set in the pieces' slots. The data files give
// the start (the stock of EquipChipListResult, the slots of the owned pieces); every change
// is played on them at once, so the chips are the same at the next login.
#pragma once

#include <cstdint>

#include "EquipmentAccount.h"
#include "Exchange.h"
#include "engine/core/Dictionary.h"

namespace practice::chips {

enum class Change : int64_t { Insert = 1, OpenSlot, TakeOut, Compose };

constexpr int kSlots = 3, kChipsPerCompose = 3;
constexpr int64_t kSlotPrice = 20;  // tickets

// The game's table of chips, by id as text.
const engine::Dictionary* table();
// The slot (1 to 3) of the piece that holds the chip, 0 for none.
int slotHolding(const engine::Dictionary& piece, int64_t chipId);
// The first unlocked slot of the piece without a chip, 0 for none.
int freeSlot(const engine::Dictionary& piece);

// Adds the data files' chip stock to the account's equipment as it starts.
void stockFrom(const Exchange& e, equipment::Account& a);
// Plays the change on the account's equipment; a slot opened costs its tickets.
void record(const Exchange& e, Change change, int64_t first, int64_t second = 0);

}  // namespace practice::chips
