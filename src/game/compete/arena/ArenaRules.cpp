/*
 * Plain calculations without state: one turns seconds into a ticket price, the other builds table
 * keys from a level and fixed bands and gathers the matching rows.
 */
#include "game/compete/arena/ArenaRules.h"

#include <array>
#include <string>

#include "ui/config/DictionaryHelpers.h"

namespace game {

namespace {

constexpr std::array kRankBands{1, 2, 3, 4, 11, 101, 1001, 9001};
// Levels up to 214 keep the key within 32 bits; the key is worked in 64.
constexpr long long kLevelStep = 10000000;

}  // namespace

// Adding 59 before the division rounds up: 60 seconds cost 1 ticket and 61 cost 2. Zero and
// negative times cost nothing.
int clearCoolDownTickets(long long secondsLeft) {
    if (secondsLeft < 1) return 0;
    return static_cast<int>((secondsLeft + 59) / 60);
}

engine::Ref<engine::Array> arenaRuleLines(int arenaLevel, const engine::Dictionary* rewards) {
    auto lines = engine::Array::create();
    if (!rewards) return lines;
    for (const int band : kRankBands) {
        // Level 3 with band 11 gives the key "30000011".
        const std::string key = std::to_string(arenaLevel * kLevelStep + band);
        auto line = engine::Dictionary::create();
        line->setText("rankId", key);
        if (engine::Dictionary* row = rewards->dict(key)) ui::appendOrUpdateDict(line, row);
        lines->add(line);
    }
    return lines;
}

}  // namespace game
