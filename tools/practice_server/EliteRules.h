// The elite match's rules. Each account has its own event of the running hour: the current
// boss with its health, both rankings, the player's card and buff, and its fights. A fight
// answers with its score and a compact report of the match that the server plays for the
// next half minute; joining while it runs says so, with the seconds it still needs. A card
// played on a team is announced to the player as an effect.
#pragma once

#include "Exchange.h"

namespace practice {

void addEliteRules(RuleTable& rules);

// A compact match report of four quarters, begun at the given server time.
std::string compactReport(long long beganAt, int opponentId, int seed);

}  // namespace practice
