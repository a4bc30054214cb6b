// The arena's sums, apart from its screen: the price of clearing the challenge cool-down
// and the lines of the reward rules window.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// Tickets to clear a cool-down with that many seconds left: a started minute counts.
// 0 when nothing is left.
int clearCoolDownTickets(long long secondsLeft);

// One line per rank band of the arena level, in the bands' order, each keyed "rankId" by
// level x 10000000 + band and holding that row of "arenaReward_info" when the table has
// one (a line without a row is kept). No lines without the table.
engine::Ref<engine::Array> arenaRuleLines(int arenaLevel, const engine::Dictionary* rewards);

}  // namespace game
