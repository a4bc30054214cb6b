// The market's rules: each account keeps what it bought, so the goods' stock goes down and
// the price leaves the manager's money, at once and at every later login. A purchase of a
// good that is not on sale, of more than is left, or that costs more than the manager has is
// refused. The time-limited goods end a few hours after each list is asked for (the data
// file gives their limits as seconds from then).
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

// The refusals of a purchase: no such good on sale, fewer left than asked for, and too
// little money.
inline constexpr uint16_t kGoodNotOnSale = 11113, kGoodSoldOut = 11116,
                          kMarketNoMoney = kShortOfMoney;

void addMarketRules(RuleTable& rules);

}  // namespace practice
