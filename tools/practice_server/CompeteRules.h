// The world challenge's rules: each stage lists its own three clubs; a fight is followed by
// its match report, played by the club as the player set it up, and its training points,
// and the club stays beaten. The arena's rules are beside them.
#pragma once

#include "Exchange.h"

namespace practice {

void addCompeteRules(RuleTable& rules);
// The arena's, whose fight request also carries the caddy window's and the league's rescue.
void addArenaRules(RuleTable& rules);

}  // namespace practice
