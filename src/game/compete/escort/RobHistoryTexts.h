// The rob history's lines as the escort map shows them: who robbed whom, and what it won or
// lost, written from the player's side. Names from the server are escaped before they go
// into the markup.
#pragma once

#include "engine/core/Dictionary.h"

namespace game {

// Rewrites the entry's "managerName", "opponentName" and "result" as display texts; the
// entry is the player's own robbery when its "managerId" is the player's.
void decorateRobEvent(engine::Dictionary& entry, bool ownRobbery);

}  // namespace game
