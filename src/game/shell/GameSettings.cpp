/*
 * Supplies the process-wide settings and builds the role check address and account names from
 * them.
 */
#include "game/shell/GameSettings.h"

#include "game/shell/BuildSettings.h"

namespace game {

GameSettings& GameSettings::shared() {
    // Values are matched to fields by position, so this order must follow the struct's
    // declaration.
    static GameSettings settings{build::kServerListBase,   build::kChannelCode,
                                 build::kRoleCheckAddress, build::kRoleCheckHost,
                                 build::kVirtualHost,      build::kAccountPrefix};
    return settings;
}

// The host is put in as it stands, never read as a format.
std::string GameSettings::roleCheckURL(std::string_view gameServerHost) const {
    std::string address = roleCheckAddress;
    // Only the first "%s" is replaced; an address without one is returned unchanged.
    if (const auto place = address.find("%s"); place != std::string::npos)
        address.replace(place, 2, gameServerHost);
    return address;
}

std::string GameSettings::accountToken(std::string_view userId) const {
    return accountPrefix + std::string(userId);
}

std::string GameSettings::characterId(std::string_view userId) const {
    // User "42" with prefix "ab" gives "42_ab_1&1".
    return std::string(userId) + "_" + accountPrefix + "_1&1";
}

}  // namespace game
