// The game server's address as a server-list entry gives it: "url" is "http://" and the
// host, "port" a number. Entries come from the network, so a host that could smuggle a
// user, a query or a second address into the connection ("@", "?", "#", blanks, control
// characters) and a port outside 1 to 65535 are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct ServerAddress {
    std::string host;
    int port = 0;
};

// How the host is cut out of the address.
enum class HostRule {
    // The text after the first "http://", one trailing "/" removed; no "http://": refused.
    afterScheme,
    // The same, but an address without "http://" is taken whole (and keeps its "/").
    schemeOptional,
};

std::optional<ServerAddress> parseServerAddress(std::string_view url, std::string_view port,
                                                HostRule rule = HostRule::afterScheme);

// A host fit to connect to: not empty, and none of the refused characters.
bool isAcceptableHost(std::string_view host);
// The port's decimal text, 1 to 65535; nothing otherwise.
std::optional<int> parsePort(std::string_view text);

}  // namespace game
