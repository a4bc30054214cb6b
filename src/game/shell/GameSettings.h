// The game's few settings of its own: where the server list and the role check are asked
// and what the platform account is prefixed with. They are compiled in from the build's
// settings; a host may replace the two web addresses before start-up (the desktop's
// --server-list and --role-check).
#pragma once

#include <string>
#include <string_view>

namespace game {

struct GameSettings {
    // The server-list service, before its path "/ws/gslist.php".
    std::string serverListBase;
    // The "mixflag" of the server-list request.
    std::string channelCode;
    // The role check's address; a "%s" in it stands for the game server's host.
    std::string roleCheckAddress;
    // The role check to this game server host carries "host:" with the virtual host name;
    // empty: never.
    std::string roleCheckHost;
    std::string virtualHost;
    // Put before the platform user id to make the account token.
    std::string accountPrefix;

    static GameSettings& shared();

    std::string serverListURL() const { return serverListBase + "/ws/gslist.php"; }
    std::string roleCheckURL(std::string_view gameServerHost) const;
    bool needsVirtualHost(std::string_view gameServerHost) const {
        return !roleCheckHost.empty() && gameServerHost == roleCheckHost;
    }
    // "qelmor" and the user id, as the game server knows the account.
    std::string accountToken(std::string_view userId) const;
    // What the host reports to the platform as the character: the user id, the prefix and
    // the fixed server suffix.
    std::string characterId(std::string_view userId) const;
};

}  // namespace game
