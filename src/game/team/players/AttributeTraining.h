// What training a player's attributes costs and what a save sends: the price of a point
// by the value it raises and the player's grade, the price of a run of points, and the
// request of a save built from a player's saved values and his unsaved additions.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The player dictionary's table of points added and not yet saved, per attribute.
inline constexpr const char* kAdditionKey = "addition";
// The request's list of {"type", "num"}, one per attribute in type order.
inline constexpr const char* kTrainingNodesKey = "trainingNodes";

// Grades 5 to 8 pay 2, 3, 4 and 8 times the base price; every other grade once.
int gradeMultiplier(int grade);
// The price of the point that raises the value to value + 1.
int nextPointCost(int value, int grade);
// The price of count points raised one by one from the value start; nothing for none.
int64_t trainPointCost(int count, int start, int grade);

// The player's "addition" table, made with every attribute at "0" when he has none.
engine::Dictionary& additionsOf(engine::Dictionary& player);
// The attribute's unsaved points, and its value in one of the player's tables.
int addedPoints(const engine::Dictionary& player, std::string_view attribute);
int valueIn(const engine::Dictionary& player, const char* table, std::string_view attribute);

// Writes "trainingNodes" into the player: each attribute's new total, saved value plus its
// unsaved points (the server takes totals, not increments). Returns the player.
engine::Ref<engine::Dictionary> enchantInfo(engine::Dictionary& player);
// The same list with each attribute at its "current_max" entry; null when the player has
// no such table, so that nothing goes out that would lower him to zero.
engine::Ref<engine::Array> nodesAtCurrentMax(const engine::Dictionary& player);

}  // namespace game
