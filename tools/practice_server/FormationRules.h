// The line-up's rules: the server keeps each quarter's players and tactics, who is
// registered, the tactic points and the quarters' mascots as the player changes them, and
// every later reply shows them. A quarter holds one mascot.
#pragma once

#include "Exchange.h"

namespace practice {

void addFormationRules(RuleTable& rules);

// The answer to an equip on a quarter that has a mascot.
inline constexpr uint16_t kQuarterHasMascot = 38008;

}  // namespace practice
