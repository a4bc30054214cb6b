// What a new manager's first time at each of the club's basics gives, as the tutorial that
// leads him there announces it: the first world challenge, training, star rise, excitation
// (two excitation potions into the bag) and manager match. An account made before the server
// ran (a role added by a test or the data files) has had them long ago.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

// After a successful request: its first-time reward into the wallet; true when one came.
bool giveFirstReward(Exchange& e, Account& account);

}  // namespace practice
