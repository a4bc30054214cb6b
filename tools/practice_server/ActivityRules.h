// The activity screens' rules: the first purchase's gift, the fund's shares and the next-day
// gifts are taken once per account, and every later list shows them taken. The fund opens
// only to a club that took its first purchase's gift; a next-day gift whose day has not come
// waits for it.
#pragma once

#include "Exchange.h"

namespace practice {

// The refusals of the first purchase's reward: no purchase yet, and taken.
inline constexpr uint16_t kNoPurchaseYet = 22001, kFirstBuyTaken = 22002;
// The next-day gift's: taken, no such day, and its day still to come.
inline constexpr uint16_t kNextDayGiftTaken = 23003, kNoSuchNextDayGift = 23004,
                          kNextDayGiftTomorrow = 23008;
// The fund's: a share taken, no such share, and no first purchase's reward taken yet.
inline constexpr uint16_t kFundShareTaken = 24001, kNoSuchFundShare = 24004,
                          kFundNeedsFirstBuy = 24005;

void addActivityRules(RuleTable& rules);

}  // namespace practice
