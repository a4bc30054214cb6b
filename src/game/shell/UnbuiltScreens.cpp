#include "game/shell/UnbuiltScreens.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"

namespace game {

namespace {

// By the layout that would open (for windows made in code, the layout of their first page).
// One a line, so that each screen built takes its own line away.
// clang-format off
constexpr std::string_view kUnbuilt[] = {
};
// clang-format on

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
