// What the caddy rules keep of one account is its CaddyPart: the caddies he holds, his
// master, whom he scolded, whether he pleased his master and the captures he bought. So the
// caddy window shows every change again after the account logs out and in.
#pragma once

#include <cstdint>

#include "Account.h"
#include "Exchange.h"

namespace practice::caddy {

CaddyPart& standingOf(const Exchange& e);

// The manager's caddy state as the server gives it: 1 free, 2 free with caddies, 3 enslaved.
int caddyState(const CaddyPart& standing);
bool holds(const CaddyPart& standing, int64_t managerId);

}  // namespace practice::caddy
