// The talents' rules: a player's talent rises one level an upgrade, paid with the club's
// talent stones (and, from the second grade on, essences) or with tickets; the club's list
// and the manager's tickets show it. The talent shop sells talent books for talent coins and
// buys sold ones back for tickets, each once. Kept per account for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addGeniusRules(RuleTable& rules);
// The club's player with his talent and its level as raised here.
void showTalent(const Exchange& e, engine::Dictionary& player);

}  // namespace practice
