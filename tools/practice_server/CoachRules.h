// The team coaching's rules: the chosen exercise, the coach changed and the trainings
// bought, the manager's readiness and the trainings started with their steps. Kept per
// account for the server's run, so the coaching is still there when the page opens again,
// also after logging out and in. The team is the practice account with two of its friends.
#pragma once

#include "Exchange.h"

namespace practice {

void addCoachRules(RuleTable& rules);

}  // namespace practice
