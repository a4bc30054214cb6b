// The rebirth's rules that need no screen: whether the server's standing of a player lets
// him be reborn, the reborn player as the single player's reply brings him, and the roster
// with that player in place of the one he was.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The standing (17153 or 17156) allows a rebirth: his comprehensive reaches the need, and he
// is not in the line-up, not in the training camp, wears no equipment and has no talent
// skill. Only a flag of 1 refuses; the server writes other values that do not.
bool rebirthAllowed(const engine::Dictionary& standing);

// A copy of the first player of a single player's reply (2063), without the template's
// names, suits and icon, which the roster keeps as its own, and with his skills as entries;
// null when the reply holds no player.
engine::Ref<engine::Dictionary> rebornPlayerOf(const engine::Dictionary& reply);

// A copy of the roster (its "players" a new array) in which the player of the reborn one's
// id is a copy of himself with the reborn fields over his own, his display fields derived
// again from his new template (the table may be null) and his rebirth mark renewed. His
// name stays the roster's. The other players are shared; a roster without him comes back
// as it was.
engine::Ref<engine::Dictionary> withRebornPlayer(const engine::Dictionary& roster,
                                                 const engine::Dictionary& reborn,
                                                 const engine::Dictionary* templates);

}  // namespace game
