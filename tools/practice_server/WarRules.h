// The guild war's rules, kept per league. A league signs up through its leader, officers or
// members; from then on the practice war is open to it at once (state 5) rather than in the
// evening. Its members share one path of fighters: the data files' fighters of the other
// leagues and the player at the end. A fight beats anyone of the player's level or below,
// takes the beaten fighter's place when it was higher and earns the league a flag; its
// compact report follows it (type 501, which the war page plays on its score bar). A card is
// announced as its effect, and a fresh one is dealt.
#pragma once

#include "Exchange.h"

namespace practice {

void addWarRules(RuleTable& rules);

}  // namespace practice
