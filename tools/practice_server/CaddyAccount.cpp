/*
 * Reaches the account's caddy record and derives the state shown from it.
 */
#include "CaddyAccount.h"

#include <algorithm>

namespace practice::caddy {

CaddyPart& standingOf(const Exchange& e) {
    return competeOf(e).caddy;
}

int caddyState(const CaddyPart& standing) {
    // A master outranks held caddies: a manager with both is in state 3.
    if (standing.master != 0) return 3;
    return standing.caddies.empty() ? 1 : 2;
}

bool holds(const CaddyPart& standing, int64_t managerId) {
    return std::find(standing.caddies.begin(), standing.caddies.end(), managerId) !=
           standing.caddies.end();
}

}  // namespace practice::caddy
