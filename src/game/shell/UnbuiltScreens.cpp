#include "game/shell/UnbuiltScreens.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"

namespace game {

namespace {

// By the layout that would open (for windows made in code, the layout of their first page).
constexpr std::string_view kUnbuilt[] = {
    "market_main",
    "activity_sponsorship",
    "activity_groupbuying",
    "activity_financial",
    "ranklist_main",
    "ranklist_manager",
    "ranklist_team",
    "ranklist_player",
    // Windows that only the screens above open; the tutorial visits them.
    "market_lv3_buy",
};

}  // namespace

bool UnbuiltScreens::contains(std::string_view screen) {
    return std::find(std::begin(kUnbuilt), std::end(kUnbuilt), screen) != std::end(kUnbuilt);
}

bool UnbuiltScreens::refuse(std::string_view screen, int tab) {
    if (!contains(screen)) return false;
    const int length = static_cast<int>(screen.size());
    if (tab == 0)
        engine::log("screen \"%.*s\" is not built yet", length, screen.data());
    else
        engine::log("screen \"%.*s\" is not built yet (asked for on its tab %d)", length,
                    screen.data(), tab);
    return true;
}

}  // namespace game
