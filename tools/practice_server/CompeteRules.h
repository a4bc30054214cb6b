// The competitive modes' rules. An arena fight is followed by its report push and starts a
// cool-down, which the arena's data then shows until it runs out or is cleared; a claimed
// award stays claimed. Each world challenge stage lists its own three clubs; a fight is
// followed by its match report and training points, and the club stays beaten.
#pragma once

#include "Exchange.h"

namespace practice {

void addCompeteRules(RuleTable& rules);

}  // namespace practice
