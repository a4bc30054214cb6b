// The caddies' rules. A fight with a target of the caddy window (a defeated opponent, a
// competitor, an elite-match enemy) is won and makes him a caddy. The practice server's
// hunter, the competitor 黑曜狼王, answers the first capture of a free manager by catching
// him in turn, unless he is the manager's caddy himself: so the manager is enslaved until he
// buys his freedom, and can then take revenge on the hunter from the competitors' list.
// Releases, scoldings, the pleasing of a master and bought captures are kept as well; the
// role data carries the caddy state, so the window opens on it after the next login.
#pragma once

#include "Exchange.h"

namespace practice {

// The manager who catches the manager after his capture.
inline constexpr int64_t kCaddyHunter = 2301;

void addCaddyRules(RuleTable& rules);
// An arena fight with a target of the caddy window.
void caddyFight(Exchange& e);
// The role data's caddy state.
void showCaddyState(Exchange& e);
// The caddy log: the account's own story of captures.
void showCaddyLog(Exchange& e);

}  // namespace practice
