// The rebirth's rules: whether a player may be reborn (his comprehensive against the need
// the data files give, and the standing flags they give), what the rebirth gives back, and
// the rebirth itself, after which the club's list and the single player's reply show him as
// the next grade's template. Kept per account for the server's run.
#pragma once

#include "Exchange.h"

namespace practice {

void addRebirthRules(RuleTable& rules);
// A reborn player as his next grade's template.
void showRebirth(const Exchange& e, engine::Dictionary& player);

}  // namespace practice
