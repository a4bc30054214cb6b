// The world challenge's rules: each stage lists its own three clubs; a fight is followed by
// its match report, played by the club as the player set it up, and its training points,
// and the club stays beaten. The arena's rules are beside them.
#pragma once

#include "Exchange.h"

namespace practice {

void addCompeteRules(RuleTable& rules);
// Before the caddies' and the league's rules: theirs pass the arena's own fights on.
void addArenaRules(RuleTable& rules);

}  // namespace practice
