// The chat's rules: a line the player sends comes back as the chat push, so that it shows;
// a private line is answered by the player it went to; and when the chat opens, a few
// invented managers are already talking.
#pragma once

#include "Exchange.h"

namespace practice {

void addChatRules(RuleTable& rules);
// The blacklist request ("type" 1) is the chat's first: the managers' talk follows it.
void startTalking(Exchange& exchange);

// The practice manager's id, as the manager data gives it.
inline constexpr int kPracticeManagerId = 1;
// A private line to a manager who is not there.
inline constexpr uint16_t kManagerOffline = 13017;

}  // namespace practice
