// The elite instances for the practice server: seven instances of five computer teams kept
// per account (the teams beaten, those fought since each reset, the resets and the tickets
// they cost), a fight that plays a report the court can replay and pushes its reward, and
// a sweep of the beaten teams that runs ten minutes a team, can be finished at once or
// stopped, and gives its rewards when claimed.
#pragma once

#include "Exchange.h"

namespace practice {

void addEliteInstanceRules(RuleTable& rules);
// The sweep's part (EliteSweepRules.cpp).
void addEliteSweepRules(RuleTable& rules);

}  // namespace practice
