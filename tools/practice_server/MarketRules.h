// The market's rules: each account keeps what it bought, so the goods' stock goes down and
// the price leaves the manager's money, at once and at every later login. A purchase of a
// good that is not on sale, of more than is left, or that costs more than the manager has is
// refused. The time-limited goods end a few hours after each list is asked for (the data
// file gives their limits as seconds from then).
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addMarketRules(RuleTable& rules);

// Result codes the rules answer with.
inline constexpr uint16_t kGoodNotOnSale = 11113;
inline constexpr uint16_t kGoodSoldOut = 11116;
inline constexpr uint16_t kMarketNoMoney = 12001;

}  // namespace practice
