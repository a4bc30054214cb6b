#include "game/shell/UnbuiltScreens.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"

namespace game {

namespace {

// By the layout that would open (for windows made in code, the layout of their first page).
constexpr std::string_view kUnbuilt[] = {
    "gui_map2",
    "MatchScene",
};

}  // namespace

bool UnbuiltScreens::contains(std::string_view screen) {
    return std::find(std::begin(kUnbuilt), std::end(kUnbuilt), screen) != std::end(kUnbuilt);
}

bool UnbuiltScreens::refuse(std::string_view screen) {
    if (!contains(screen)) return false;
    engine::log("screen \"%.*s\" is not built yet", static_cast<int>(screen.size()), screen.data());
    return true;
}

}  // namespace game
