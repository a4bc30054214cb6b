// The rules of a player's growth that need no screen: the step of one excitation and the
// excitation reply written into the club's players, the player as his limits show him, and
// the star-up reply written into the star page's player.
#pragma once

#include <cstdint>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The player at that excitation: "increase" (one excitation's gain, a hundredth of his
// "maxComprehensive"), "exciting" and "before" (his limit less that gain).
void writeExcitationSteps(engine::Dictionary& player, int64_t exciting);

// A copy of the club's list whose "players" are a new array of copies of the players, so a
// page may write into them and leave the cached list as it came.
engine::Ref<engine::Dictionary> rosterCopy(const engine::Dictionary& roster);

// The excitation reply (18435) written into the first player of the roster with its
// player's id: his steps, then every field of the reply's player with its
// "limit_comprehensive", and the ticket price of the next excitation. False when the
// reply's list is empty or names no player of the roster; the roster is then unchanged.
bool applyExcitation(engine::Dictionary& roster, const engine::Dictionary& reply);

// The day's excitation counters and the next ticket price, from a reply to the page.
void copyDayCounters(engine::Dictionary& to, const engine::Dictionary& from);

// The player as the upper-bounds view shows him: a deep copy with every skill enabled, his
// attributes at "max" (also as "current_max"), without "buffs", "additions" and
// "comprehensive".
engine::Ref<engine::Dictionary> upperBoundsOf(const engine::Dictionary& player);

// The star-up reply (2065) written into the star page's player: level and points, a star
// card less for a level above the first, the reply's skills and the star fields again.
void applyStarUp(engine::Dictionary& player, const engine::Dictionary& reply);

}  // namespace game
