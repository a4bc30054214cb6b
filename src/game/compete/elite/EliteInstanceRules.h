// The elite instances' sums, apart from their screens: an instance reply completed for the
// team cards, the names and rows of the items a reward text gives, and the sweep's progress
// as its page shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The static tables the instance screens read, each keyed by the decimal id: the instances
// ("super_challenges"), their teams ("super_team_npc") and the items ("item_info").
struct EliteTables {
    const engine::Dictionary* instances = nullptr;
    const engine::Dictionary* teams = nullptr;
    const engine::Dictionary* items = nullptr;
};
EliteTables eliteTables();

// A team's id is its picture's number above this.
inline constexpr int kEliteTeamIconBase = 10000;
// A full sweep takes this long for each beaten team.
inline constexpr int kSecondsPerSweptTeam = 600;
// Finishing a sweep at once costs this many tickets for each team still to sweep.
inline constexpr int kTicketsPerUnsweptTeam = 2;

// Merges the instance's row and each team's row into the reply, marks the team to fight
// next and those that can be fought, and counts the teams a sweep takes. Answers the
// teams' reward texts, in order.
engine::Ref<engine::Array> decorateEliteInstance(engine::Dictionary& reply,
                                                 const EliteTables& tables);

// The names of the items a reward text gives ("id:count,id:count"), each followed by a
// line break; ids the item table lacks are skipped.
std::string eliteRewardNames(std::string_view gift, const engine::Dictionary* items);

// Copies of the item rows of every item of every reward text, in order, without the ids
// the table lacks.
engine::Ref<engine::Array> eliteRewardRows(const engine::Array* gifts,
                                           const engine::Dictionary* items);

// Completes the sweep information with "timeLeft" (against the local clock `now`), "cost",
// "log" and "canGet".
void decorateEliteSweep(engine::Dictionary& reply, const engine::Dictionary* teams, int64_t now);

// The toast of a claimed sweep: "您获得了" and the items' names, made safe for markup.
std::string eliteGainsText(const engine::Array* rewardGift);

}  // namespace game
