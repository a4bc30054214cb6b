// The league rules: the practice leagues, the player's membership and position, his
// applications and the applications to a league he founded, the three merit shops with
// the senior one's refresh, contribution and merit exchanges, rescuing a member held as a
// caddy, and group mail, which lands in every member's mail. What changes is kept
// (LeagueWorld.h) and shows when the league window opens again.
#pragma once

#include "Exchange.h"

namespace practice {

void addLeagueRules(RuleTable& rules);
// Parts of it, beside their rules.
void addLeagueShopRules(RuleTable& rules);
void addLeagueMeritRules(RuleTable& rules);
// The arena fight that rescues a member held as a caddy: he stays free.
void rescueFight(Exchange& e);

}  // namespace practice
