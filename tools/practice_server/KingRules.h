// The king challenge's rules, kept per account: the ladder (the clubs beaten since the last
// reset, the highest reached, the resets bought), a training in progress with its times on
// the server's clock, and the reward draws that beaten clubs left waiting.
#pragma once

#include "Exchange.h"

namespace practice {

void addKingRules(RuleTable& rules);

}  // namespace practice
