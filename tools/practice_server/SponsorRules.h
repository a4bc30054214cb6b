// The sponsorship's and the group purchase's rules. The sponsor gives the day's money once a
// day: the take starts a wait to the next day ("freeCd") and a second take is refused. The
// group purchase is joined once, with the club's money; the club then counts among those
// joined. Both are kept in the account, and the manager's money shows them.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addSponsorRules(RuleTable& rules);
// The mall's purchase of the group purchase's commodity, answered here; false for any other
// good.
bool joinGroupPurchase(Exchange& e);

// Result codes the rules answer with.
inline constexpr uint16_t kSponsorWaiting = 12013;
inline constexpr uint16_t kGroupJoined = 11114;
inline constexpr uint16_t kTooLittleMoney = 12001;

// What joining the group purchase costs, in money.
inline constexpr int64_t kGroupPurchasePrice = 200000;

}  // namespace practice
