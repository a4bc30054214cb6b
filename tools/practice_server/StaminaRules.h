// The stamina purchase's rules: the points bought today (the practice club always starts a
// day having bought some already), what the day still allows, and the purchase, which pays
// tickets at the day's two prices and raises the manager's stamina. A purchase past the cap,
// past the day's allowance or beyond the club's tickets is refused.
#pragma once

#include "Account.h"
#include "Exchange.h"

namespace practice {

void addStaminaRules(RuleTable& rules);

// Result codes the rules answer with.
inline constexpr uint16_t kStaminaFull = 12015;
inline constexpr uint16_t kStaminaOverCap = 12017;
inline constexpr uint16_t kStaminaOverAllowance = 12018;
inline constexpr uint16_t kTooFewTickets = 12009;

inline constexpr int64_t kStaminaAllowance = 100;  // points a day
inline constexpr int64_t kBoughtEarlierEachDay = 40;
inline constexpr int64_t kStaminaTop = 150;

}  // namespace practice
