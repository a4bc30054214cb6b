// The screens that are not built yet. Opening one logs a line and does nothing, so that a
// button of the hub or a reply that leads there leaves the game as it was. The list only
// shrinks as screens arrive, and goes when it is empty.
#pragma once

#include <string_view>

namespace game {

class UnbuiltScreens {
  public:
    // Whether the window of that layout, or the screen of that name, is not built yet.
    static bool contains(std::string_view name);
    // True, with the log line, when the screen is not built; the caller then stops.
    static bool refuse(std::string_view name);
};

// The match court and its replay, not built yet.
inline constexpr std::string_view kMatchCourt = "MatchScene";
// The hub's window.
inline constexpr std::string_view kHubPanel = "gui_map2";

}  // namespace game
