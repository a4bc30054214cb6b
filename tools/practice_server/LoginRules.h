// The login feature's rules: an account logs in only once it has a role, a role created
// keeps its manager name for the later replies, and every completed login is followed by
// the server's time.
#pragma once

#include "Exchange.h"

namespace practice {

void addLoginRules(RuleTable& rules);
// The role data's name chosen at role creation, and the first chapter of the tutorial once.
void showRole(Exchange& e);

// The first result codes of a login: no role yet, and login details missing.
inline constexpr uint16_t kNoRole = 10100;
inline constexpr uint16_t kNotLoggedIn = 10101;
inline constexpr uint16_t kBadManagerName = 10103;

}  // namespace practice
