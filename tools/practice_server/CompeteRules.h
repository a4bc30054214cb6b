// The competitive modes' rules: an arena fight is followed by its report push and a new
// cool-down, a world challenge fight by its match report and training points, and each
// world challenge stage lists its own three clubs.
#pragma once

#include "Exchange.h"

namespace practice {

void addCompeteRules(RuleTable& rules);

}  // namespace practice
