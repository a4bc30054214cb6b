// What the market shows of the server's goods, worked out on plain dictionaries: the goods in
// their shown order (the fixed good first, then the time-limited goods, then the regular
// ones) and, for each good with a limit, the seconds left until it.
#pragma once

#include <cstdint>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The good that always stands first.
inline constexpr int kMarketFixedGood = 21000008;

// Seconds from now (the server's clock) until the good's "limitTime"; 0 for a good without a
// limit ("countdown" not 1, or no positive "limitTime") and for one whose limit has passed.
int64_t marketSecondsLeft(const engine::Dictionary& good, int64_t now);

// Copies of the time-limited goods (null: none, as during the tutorial) followed by copies
// of the regular goods, each with its "limitTime" replaced by the seconds left, and the first
// fixed good moved to the front. The replies themselves stay as they came.
engine::Ref<engine::Array> marketGoods(const engine::Array* limited, const engine::Array* regular,
                                       int64_t now);

}  // namespace game
