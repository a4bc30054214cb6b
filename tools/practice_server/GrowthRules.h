// The rules of a player's growth: an excitation raises his excitation by one toward the cap
// of his level, paid with a free excitation of the day or, those used, with tickets at a
// price that rises through the day; a star-up raises his star level by one, at the cost of
// a star card for every level above the first, and enables or brings a skill. The club's
// list, a single player's detail and the manager's tickets show it all afterwards. Kept per
// account for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

// After the roster's rules: the club's list passes through theirs first.
void addGrowthRules(RuleTable& rules);
// What the feature's record has changed in the manager's figures.
Wallet growthRecord(Exchange& e);

}  // namespace practice
