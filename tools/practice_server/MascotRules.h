// The mascots' rules, kept per account: the mascot offered for the next escort and its
// refreshes (two free a day), and the mascot list with the gems earned on the escort, the
// mascots opened and their levels and experience as fed.
#pragma once

#include "Exchange.h"

namespace practice {

void addMascotRules(RuleTable& rules);

}  // namespace practice
