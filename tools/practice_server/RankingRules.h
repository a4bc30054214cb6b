// The rankings' rules: the leagues', managers', clubs' and players' lists of the data file,
// a page of rows at a time by the request's page number (from 0), with the player's own
// rows under the manager name he chose.
#pragma once

#include "Exchange.h"

namespace practice {

void addRankingRules(RuleTable& rules);

}  // namespace practice
