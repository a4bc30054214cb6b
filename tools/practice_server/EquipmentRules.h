// The equipment's rules: a player wears one piece a part, the club's pieces are equipped,
// taken off and sold (a piece with chips or on a player stays), pieces are exchanged for
// equipment points or bought at once for money, and sold ones are bought back. The manager's
// money shows what the changes earned and spent. Kept per account for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addEquipmentRules(RuleTable& rules);

}  // namespace practice
