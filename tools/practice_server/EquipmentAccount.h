// One account's equipment as the practice server keeps it (the account's equipment part):
// the club's pieces (each worn by a player or by none), the pieces sold and not bought back,
// the equipment points left and the chip stock. The data files give the start (the owned
// pieces of EquipGetUserListResult, the wearer as "playerId"; the sales of
// CommonExchangeShopSaleListResult; the chips of EquipChipListResult); every change is
// played on the part at once and its money goes to the manager's figures, so the equipment
// is the same at the next login.
#pragma once

#include <cstdint>
#include <map>

#include "Exchange.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice::equipment {

enum class Change : int64_t {
    Wear = 1,
    TakeOff,
    Sell,
    Exchange,
    QuickBuy,
    BuyBack,
    Strengthen,
    UpStep
};

using Account = EquipmentPart;

// The game's tables: the kinds of equipment and the exchange commodities, by id as text.
const engine::Dictionary* kinds();
const engine::Dictionary* commodities();
// What a piece of the kind costs bought at once, in money; 0 for no such kind.
int64_t priceOf(int64_t equipId);
// A new piece of the kind, or null when there is no such kind.
engine::Ref<engine::Dictionary> pieceOf(int64_t equipId, int64_t eid);

// The account's equipment, taken from the data files on first use.
Account& accountOf(const Exchange& e);
// Plays the change on the account's equipment; its money goes to the manager's figures.
void record(const Exchange& e, Change change, int64_t first, int64_t second = 0);

}  // namespace practice::equipment
