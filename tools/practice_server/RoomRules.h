// The manager rooms' rules. Each room type has its rooms, more than fit on one of the list's
// screens, served twelve to a page; the extra matches an account buys count towards its
// matches and its day's purchases. An auto battle runs per account on the server's clock,
// 300 s a match: its state tells the matches played and the experience they earned, which
// stopping keeps and collecting takes.
#pragma once

#include "Exchange.h"

namespace practice {

void addRoomRules(RuleTable& rules);
// The matches the account has left: the data files' with the bought, less those played here
// (fights and auto battles) and those an auto battle under way holds.
int roomMatchesLeft(Exchange& e);
// Writes them into the reply's "matchNums".
void showRoomMatches(Exchange& e);

}  // namespace practice
