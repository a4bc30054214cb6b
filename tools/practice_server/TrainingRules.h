// The training rules: a save's totals raise the player's attributes and cost the manager
// training points, priced as the game prices them; a total below the saved value, above
// what the player may reach now, for a player the club does not have, or beyond the points
// left is refused. Kept per account for the server's run, so that the club's list and the
// manager's data show the trained values at the next visit and the next login.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addTrainingRules(RuleTable& rules);
// The club's player with the attribute values trained here.
void showTraining(const Exchange& e, engine::Dictionary& player);

}  // namespace practice
