// One account's equipment as the practice server keeps it: the club's pieces (each worn by
// a player or by none), the pieces sold and not bought back, the equipment points left and
// the money the changes made. The data files give the start (the owned pieces of
// EquipGetUserListResult, the wearer as "playerId"; the sales of
// CommonExchangeShopSaleListResult); every change is kept as an account mark, in turn, and
// played again on top, so the equipment is the same at the next login.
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

constexpr int64_t kStartPoints = 3000;

struct Account {
    std::map<int64_t, engine::Ref<engine::Dictionary>> pieces;  // by "eid"
    std::map<int64_t, engine::Ref<engine::Dictionary>> sales;   // by sale "id"
    int64_t points = kStartPoints;
    int64_t money = 0;  // earned less spent
    // The chip stock, by chip id (ChipAccount.h).
    std::map<int64_t, int64_t> chips;
};

// The game's tables: the kinds of equipment and the exchange commodities, by id as text.
const engine::Dictionary* kinds();
const engine::Dictionary* commodities();
// What a piece of the kind costs bought at once, in money; 0 for no such kind.
int64_t priceOf(int64_t equipId);
// A new piece of the kind, or null when there is no such kind.
engine::Ref<engine::Dictionary> pieceOf(int64_t equipId, int64_t eid);

Account accountOf(const Exchange& e);
// Keeps the change (two numbers below a million each) and plays it on the account.
void record(Exchange& e, Change change, int64_t first, int64_t second = 0);

}  // namespace practice::equipment
