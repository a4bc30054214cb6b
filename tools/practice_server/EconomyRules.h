// The economy feature's rules: the day's sign-in and re-sign-in, the month's awards and the
// day's liveness rewards are kept per account, so that a screen opened again shows them
// taken; the missions (MissionRules.cpp) follow what was played. The calendar starts mid-month:
// every earlier day but each fourth is signed in already, unless a test names the days
// (PracticeServer::setSignedBefore). The date is the engine's wall clock, which tests freeze.
#pragma once

#include "Exchange.h"

namespace practice {

// The refusals of a mission's reward taken twice and of the day's liveness reward taken twice.
inline constexpr uint16_t kMissionRewardTaken = 16002, kLivenessRewardTaken = 39002;
// The sign-in's: signed in today, no re-attendance left this month, no earlier day left to
// re-attend, and a monthly award taken.
inline constexpr uint16_t kSignedInToday = 35001, kNoReattendLeft = 35003,
                          kNothingToReattend = 35006, kAwardTaken = 35007;

void addEconomyRules(RuleTable& rules);
void addMissionRules(RuleTable& rules);

// Whether the practice account signed in on that earlier day of the month without doing so
// on this server.
constexpr bool signedBeforeTheServer(int day, int today) {
    return day < today && day % 4 != 0;
}

}  // namespace practice
