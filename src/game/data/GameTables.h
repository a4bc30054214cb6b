// Loads every packaged table at start-up, before anything is drawn: three property lists
// into the static store and the rest into the table registry. A missing or broken table is
// logged and left out; the game goes on without it.
#pragma once

#include <span>
#include <string_view>

namespace game {

void loadJsonData();

// The registry's tables, in loading order.
std::span<const std::string_view> registryTableNames();

}  // namespace game
