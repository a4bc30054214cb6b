// The tactics page's data: the six offence and six defence tactics of the static table
// with their descriptions, points and the quarters that use them, and the point requests.
// A tactic holds at most 100 points.
#pragma once

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

inline constexpr int kTacticMaxPoint = 100;
inline constexpr int kOffenceTactics = 6, kAllTactics = 12;
// The list modes of the page, also the tags of its two tab buttons.
inline constexpr int kOffenceMode = 1, kDefenceMode = 2;

// The root from the static table and the line-up's root ("curSection", "forms").
engine::Ref<engine::Dictionary> buildTacticsRoot(engine::Dictionary* table,
                                                 engine::Dictionary* lineup);
// A point list reply (1798): the free points, each tactic's points and its quarters.
void applyPointList(engine::Dictionary& root, engine::Dictionary& reply);
// The tactic's points as the page shows them, in id order; 0 where the root has none.
std::vector<int> currentPoints(const engine::Dictionary& root);
// The twelve "addInfos" of a save: each tactic's points above the baseline.
engine::Ref<engine::Array> pointsAbove(const engine::Dictionary& root,
                                       const std::vector<int>& baseline);
// The dialog's save: the points spent on the one tactic, 0 for the others.
engine::Ref<engine::Array> pointsSpent(const engine::Dictionary& root);
// Prepares the dialog's keys for the entry; its upper bound is "addPointMax".
void chooseForDialog(engine::Dictionary& root, const engine::Dictionary& entry);
// The entries of the mode ("tactics_off" or "tactics_def").
const char* tacticsKey(int mode);

}  // namespace game
