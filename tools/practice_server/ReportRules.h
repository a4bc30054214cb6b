// The battle report's rule: a report asked for by name, that the data files do not give,
// is a match played out from that name, so the same name always shows the same match.
#pragma once

#include <cstdint>
#include <string_view>

#include "Exchange.h"

namespace practice {

void addReportRules(RuleTable& rules);
// The seed of a report's name: the same on every machine.
uint64_t seedOfReportName(std::string_view name);

}  // namespace practice
