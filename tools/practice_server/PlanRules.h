// The financial plans' rules. Each account keeps the plan it bought (one at a time), when
// it bought it and how many instalments it collected: the list (10753) names the plan owned
// with its next collection time, tickets collected and to come; a purchase (3856 of a plan's
// commodity) spends the club's money and is refused for a second plan or too little money;
// a collection (10754) pays the due instalment and moves the next one a day on, and is
// refused before it is due. The manager's money and tickets follow.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addPlanRules(RuleTable& rules);
// The mall's purchase of a plan's commodity, answered here; false for any other good.
bool buyPlan(Exchange& e);

}  // namespace practice
