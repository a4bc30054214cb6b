// The battle report's rule: a report asked for by name, that the data files do not give,
// is a match played out from that name, so the same name always shows the same match.
#pragma once

#include "Exchange.h"

namespace practice {

void addReportRules(RuleTable& rules);

}  // namespace practice
