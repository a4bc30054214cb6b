// What strengthening and stepping up do to an account's equipment: a strengthened piece rises
// one level for the money of the level's row of the game's strengthen table; a piece stepped
// up becomes the kind it steps up into for its money, keeping its wearer, its level, its
// chips and its remakes. Both are played as changes of the account (EquipmentAccount).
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

void strengthen(Account& a, int64_t eid);
void upStep(Account& a, int64_t eid);

}  // namespace practice::equipment
