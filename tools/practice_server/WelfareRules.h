// The welfare rules: the day's login lottery (one free draw, then a few for tickets, each
// won cell in turn from a fixed round), the growth packs by level and the seven-day gifts,
// which stay taken, and the gift codes, each pack once per account. What an account did is
// kept in it for the server's run (a paid draw's tickets leave its figures); the lottery's
// draws count per day of the engine's wall clock, which tests freeze.
#pragma once

#include "Exchange.h"

namespace practice {

void addWelfareRules(RuleTable& rules);
// The seven-day gifts and the gift codes; addWelfareRules adds them.
void addWelfareGiftRules(RuleTable& rules);

// Result codes the rules answer with.
inline constexpr uint16_t kDrawsUsedUp = 12009;
inline constexpr uint16_t kWeekGiftTaken = 11502;
inline constexpr uint16_t kWeekDayNotReached = 11503;
inline constexpr uint16_t kGiftNotEarned = 11505;
inline constexpr uint16_t kGrowthLevelTooLow = 11508;
inline constexpr uint16_t kGrowthPackTaken = 11509;
inline constexpr uint16_t kWeekTargetsOpen = 11510;
inline constexpr uint16_t kNoSuchCode = 17001;
inline constexpr uint16_t kCodeUsed = 17002;
inline constexpr uint16_t kInvalidCode = 17003;
inline constexpr uint16_t kCodePackTaken = 17004;

// The lottery's cells won by an account's draws of a day, in turn, and the growth packs a
// page of the list holds.
inline constexpr int kLotteryRound[] = {7, 3, 9, 5};
inline constexpr int kGrowthPacksAPage = 2;

}  // namespace practice
