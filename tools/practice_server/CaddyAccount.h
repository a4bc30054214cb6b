// What the caddy rules keep of one account: every capture, release, capture of the manager
// himself, bought freedom, scolding and pleasing, in order, as marks of the account; the
// caddies he holds, his master and what he did today follow from them. So the caddy window
// shows every change again after the account logs out and in.
#pragma once

#include <cstdint>
#include <vector>

#include "Exchange.h"

namespace practice::caddy {

enum class Event : int64_t {
    captured = 1,     // he caught a caddy
    released = 2,     // he let one go
    enslaved = 3,     // a master caught him
    freed = 4,        // he bought his freedom
    scolded = 5,      // he scolded a caddy
    pleased = 6,      // he pleased his master
    huntsBought = 7,  // he bought one more capture
};

void record(Exchange& e, Event event, int64_t managerId);

struct Standing {
    std::vector<int64_t> caddies;  // in the order he caught them
    int64_t master = 0;            // 0: he is free
    std::vector<int64_t> scolded;
    bool pleasedMaster = false;  // since this master caught him
    int64_t huntsBought = 0;
};
Standing standingOf(const Exchange& e);

// The manager's caddy state as the server gives it: 1 free, 2 free with caddies, 3 enslaved.
int caddyState(const Standing& standing);
bool holds(const Standing& standing, int64_t managerId);

}  // namespace practice::caddy
