// The draft's rules: a refresh draws a new pool by grade from the NPC templates for money
// and gives scout points, a signing costs the player's price and adds him to the club (or,
// for one the club has, gives his star card), and scout points buy the exchange's players
// once the manager's level allows. Money spent leaves the manager's data. Kept per account
// for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

// After the players' rules: the club's list takes the signed players through theirs.
void addDraftRules(RuleTable& rules);

}  // namespace practice
