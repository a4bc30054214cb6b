// The display fields that the screens show of one club player, derived from its message
// dictionary and its row in the NPC table ("player_npc_info", keyed by "npcId"):
//
//   "skill<id>"        {"icon", "enabled"} of each "id:icon:enabled" item of "skill"
//   "maxExciting"      the excitation cap of its level
//   "playerDesc", "maxComprehensive", "limit" (the row itself), the names, "max",
//   "current_max" and "limit_comprehensive"   from the row
//   "buffs"            "playerBuffs" as a dictionary
//   "name"             first and last name, joined by "•" when both are there
//   "npcPriceW"        the row's price in units of ten thousand
//   "_num", "_sign"    the genius level as stars (1 to 9) of a sign (1 up)
#pragma once

#include "engine/core/Dictionary.h"

namespace game {

// The table may be null: the player then gets only the fields of its own.
void loadDetailForPlayer(engine::Dictionary& player, const engine::Dictionary* npcTable);

}  // namespace game
