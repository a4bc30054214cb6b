// The one list of the screens that are not built yet. Every opener of such a screen asks it
// first: a listed screen is not opened, only a log line says that it was asked for. A screen
// leaves the list when it is built; the list goes when it is empty.
#pragma once

#include <string_view>

namespace game {

class UnbuiltScreens {
  public:
    // True, with a log line, when the screen is on the list: the caller opens nothing. A
    // tab window asked for on another tab than its first names that tab in the line.
    static bool refuse(std::string_view screen, int tab = 0);
    static bool contains(std::string_view screen);
};

}  // namespace game
