// The mascot escort's rules, kept per account: the player's run on the server's clock with
// its speed-ups and its end, the other managers' running mascots to rob with the robberies'
// reports and history, the runs and robberies used and bought, and the offered mascot with
// its refreshes.
#pragma once

#include "Exchange.h"

namespace practice {

void addEscortRules(RuleTable& rules);

}  // namespace practice
