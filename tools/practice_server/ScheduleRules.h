// The event schedule's rules: the guild war's state per account, as the data files give it
// until the club signs up (state 4); joining the war finds the club's section only while the
// war is on (state 5).
#pragma once

#include "Exchange.h"

namespace practice {

void addScheduleRules(RuleTable& rules);

}  // namespace practice
