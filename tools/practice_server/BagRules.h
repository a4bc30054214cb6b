// The bag's rules: the practice club's items as the data files give them, and every use,
// sale and merge since, kept per account for the server's run, so the bag shows each change
// when it opens again, also after logging out and in. A training card used adds its points
// to the manager's figures (one sold adds none); the chat's loudspeaker line uses up a
// loudspeaker (BagAccount.h).
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addBagRules(RuleTable& rules);

}  // namespace practice
