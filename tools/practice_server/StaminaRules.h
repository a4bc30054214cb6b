// The stamina purchase's rules: the points bought today (the practice club always starts a
// day having bought some already), what the day still allows, and the purchase, which pays
// tickets at the day's two prices and raises the manager's stamina. A purchase past the cap,
// past the day's allowance or beyond the club's tickets is refused.
#pragma once

#include "Exchange.h"

namespace practice {

// The stamina's top, the points a day allows and those the club bought before each day here.
inline constexpr int64_t kStaminaTop = 150, kStaminaAllowance = 100, kBoughtEarlierEachDay = 40;
// The refusals of a purchase: stamina at its top, past it, past the day's allowance, and
// too few tickets.
inline constexpr uint16_t kStaminaFull = 12015, kStaminaOverCap = 12017,
                          kStaminaOverAllowance = 12018, kTooFewTickets = 12009;

void addStaminaRules(RuleTable& rules);

}  // namespace practice
