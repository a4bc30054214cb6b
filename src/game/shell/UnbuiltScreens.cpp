#include "game/shell/UnbuiltScreens.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace game {

namespace {

constexpr std::array kUnbuilt{
    kMatchCourt,
    kHubPanel,
};

}  // namespace

bool UnbuiltScreens::contains(std::string_view name) {
    return std::find(kUnbuilt.begin(), kUnbuilt.end(), name) != kUnbuilt.end();
}

bool UnbuiltScreens::refuse(std::string_view name) {
    if (!contains(name)) return false;
    engine::log("%.*s is not built yet; nothing opens", static_cast<int>(name.size()), name.data());
    return true;
}

}  // namespace game
