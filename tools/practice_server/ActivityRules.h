// The activity screens' rules: the first purchase's gift, the fund's shares and the next-day
// gifts are taken once per account, and every later list shows them taken. The fund opens
// only to a club that took its first purchase's gift; a next-day gift whose day has not come
// waits for it.
#pragma once

#include "Exchange.h"

namespace practice {

void addActivityRules(RuleTable& rules);

// Result codes the rules answer with.
inline constexpr uint16_t kNoPurchaseYet = 22001;
inline constexpr uint16_t kFirstBuyTaken = 22002;
inline constexpr uint16_t kNextDayGiftTaken = 23003;
inline constexpr uint16_t kNoSuchNextDayGift = 23004;
inline constexpr uint16_t kNextDayGiftTomorrow = 23008;
inline constexpr uint16_t kFundShareTaken = 24001;
inline constexpr uint16_t kNoSuchFundShare = 24004;
inline constexpr uint16_t kFundNeedsFirstBuy = 24005;

}  // namespace practice
