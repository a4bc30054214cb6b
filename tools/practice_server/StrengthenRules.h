// The strengthen and up-step rules: a worn or owned piece rises a level at a time for money,
// each level adding ten minutes to the club's strengthen cool-down, and no level goes while
// more than thirty minutes are left or past the manager's level; the cool-down goes at once
// for a ticket a started minute. A piece steps up into its better kind for money and its
// design drawings, which the club holds from the start. Kept per account for the server's run.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addStrengthenRules(RuleTable& rules);

}  // namespace practice
