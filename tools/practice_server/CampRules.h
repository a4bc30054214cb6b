// The training camp's rules: bought cells, trainings that run on the server's clock until
// they are ended, the coaching with its guide cards and cool-down, and the clearing of that
// cool-down. Kept per account for the server's run, so a training is still there when the
// camp opens again, also after logging out and in.
#pragma once

#include "Exchange.h"

namespace practice {

void addCampRules(RuleTable& rules);

}  // namespace practice
