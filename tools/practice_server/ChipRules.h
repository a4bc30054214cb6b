// The chips' rules: a stock chip goes into the first free unlocked slot of a piece (one of
// each kind a piece), an inserted chip goes back to the stock, a locked slot opens for
// tickets, and three chips of one kind make one of the next quality. The manager's tickets
// show what the slots cost. Kept per account for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addChipRules(RuleTable& rules);

}  // namespace practice
