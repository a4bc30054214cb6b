// The three seats of a friend team as its page shows them, worked out from the server's
// member list and the player's own manager information: who the player is, whether he
// leads, and what he may do with each seat (hand the lead over, leave, invite).
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game::friends {

inline constexpr int kSeats = 3;

// Writes the seats into the reply as "teamList2" and "selfLeader". The reply's members and
// the manager information are left as they are: the seats are copies. Without a team (fewer
// than two members) the player sits alone in the first seat and leads.
void fillSeats(engine::Dictionary& reply, const engine::Dictionary* managerInfo);

}  // namespace game::friends
