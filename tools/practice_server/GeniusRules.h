// The talents' rules: a player's talent rises one level an upgrade, paid with the club's
// talent stones (and, from the second grade on, essences) or with tickets; the club's list
// and the manager's tickets show it. The talent shop sells talent books for talent coins and
// buys sold ones back for tickets, each once. Kept per account for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

// After the roster's rules: the club's list passes through theirs first.
void addGeniusRules(RuleTable& rules);
// What the feature's record has changed in the manager's figures.
Wallet geniusRecord(Exchange& e);

}  // namespace practice
