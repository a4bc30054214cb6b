// The two replies that carry the manager's figures, the role data at login and the figures
// that the hub asks for as it refreshes: both read the account, which every action writes.
#pragma once

#include "Exchange.h"

namespace practice {

void addRoleDataRules(RuleTable& rules);

}  // namespace practice
