// The profile settings' rules: a saved team logo and manager portrait are kept per account
// for the server's run, and the manager's data at the next login shows them, the portrait
// also on the manager's own first player in the club's list. A choice the game does not
// offer is refused; a save without one keeps the picture as it was.
#pragma once

#include "Exchange.h"

namespace practice {

// After the login's and the roster's rules: the manager's data and the club's list pass
// through theirs first.
void addProfileRules(RuleTable& rules);

}  // namespace practice
