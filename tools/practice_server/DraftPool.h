// The draft's NPC players as the practice server knows them: the packaged template table,
// the pools that refreshes draw from it by grade, and a signed player as the club's list
// shows him.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

// A player the club has already comes as this item plus his NPC id, his star card.
inline constexpr int64_t kStarCardBase = 20000;
inline constexpr std::size_t kPoolSize = 6;

// The NPC template of the packaged table, or null. Read once, never written.
const engine::Dictionary* npcTemplate(int64_t npcId);
// The pool of a refresh (1 up): six different players, mostly of the lower grades; the
// same number always draws the same pool.
std::vector<int64_t> drawnPool(int64_t refresh);
// A player fresh from the draft, as the club's list shows him: the template's positions,
// skills and four fifths of its attributes.
engine::Ref<engine::Dictionary> signedPlayer(const engine::Dictionary& npc, int64_t playerId,
                                             int64_t managerId);

}  // namespace practice
