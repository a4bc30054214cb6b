// What strengthening and stepping up do to an account's equipment: a strengthened piece rises
// one level for the money of the level's row of the game's strengthen table; a piece stepped
// up becomes the kind it steps up into for its money, keeping its wearer, its level, its
// chips and its remakes. Both are played on the account's equipment (EquipmentAccount).
#pragma once

#include <cstdint>

#include "EquipmentAccount.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace practice::equipment {

// The game's strengthen table, an array by level.
const engine::Array* strengthenLevels();
// The row of the level, or null past the highest one.
const engine::Dictionary* strengthenRow(int64_t level);

// Each answers its price in money, below 0.
int64_t strengthen(Account& a, int64_t eid);
int64_t upStep(Account& a, int64_t eid);

}  // namespace practice::equipment
