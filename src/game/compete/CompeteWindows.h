// The windows of the competitive modes, as the mode picker opens them.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kArenaLayout = "arena_main";
inline constexpr std::string_view kArenaRankLayout = "arena_rank";
// The caddy window, by the name the cool-down list opens it by.
inline constexpr std::string_view kCaddyLayout = "caddy_main";
inline constexpr std::string_view kKingChallengeLayout = "kingchallenge";
inline constexpr std::string_view kEliteInstancesLayout = "elitefuben_main";

// The arena's tab window: its standing, then its ranking.
void openArenaWindow();
// The caddy window (its tabs follow the player's caddy state).
void openCaddyWindow();
// A framed window of one layout.
void openCompeteWindow(std::string_view layout);

}  // namespace game
