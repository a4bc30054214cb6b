// The friends' rules, kept per account: the friends and the blacklist (both lists, adding a
// manager by id or a practice manager by name, deleting), and a friend team of up to three
// seats, led by the player or by another manager (handing the lead over, leaving, taking a
// member off, and inviting a friend, who joins at once with the team's push). The data
// files give what an account starts with; the friend team is the one the coaching shows.
#pragma once

#include "Exchange.h"

namespace practice {

// The blacklist's list also starts the chat's talk.
void addFriendRules(RuleTable& rules);
// The friend team part of them, which addFriendRules adds.
void addFriendTeamRules(RuleTable& rules);

}  // namespace practice
