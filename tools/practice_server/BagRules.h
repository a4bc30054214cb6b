// The bag's rules: the practice club's items as the data files give them, and every use,
// sale and merge since, kept per account for the server's run, so the bag shows each change
// when it opens again, also after logging out and in. A loudspeaker line uses up one
// loudspeaker; training cards add their points to the manager's figures.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addBagRules(RuleTable& rules);

}  // namespace practice
