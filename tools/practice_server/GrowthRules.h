// The rules of a player's growth: an excitation raises his excitation by one toward the cap
// of his level, paid with a free excitation of the day or, those used, with tickets at a
// price that rises through the day; a star-up raises his star level by one, at the cost of
// one of his own star cards in the bag for every level above the first, and enables or
// brings a skill. An excitation potion in the bag pays for an excitation past the day's
// free ones before tickets do. The club's list, a single player's detail, the manager's
// tickets and the bag show it all afterwards. Kept per account for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addGrowthRules(RuleTable& rules);
// The club's player as his excitations and star-ups left him.
void showGrowth(const Exchange& e, engine::Dictionary& player);

}  // namespace practice
