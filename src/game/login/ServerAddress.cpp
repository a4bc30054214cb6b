/*
 * Turns the two texts of a server entry into a host and a port, or into nothing when either is
 * unacceptable. The host is first cut out by the rule and then tested, so the scheme itself is not
 * part of the test.
 */
#include "game/login/ServerAddress.h"

#include <charconv>

namespace game {

namespace {

constexpr std::string_view kScheme = "http://";
constexpr int kHighestPort = 65535;

std::optional<std::string> hostOf(std::string_view url, HostRule rule) {
    const auto scheme = url.find(kScheme);
    if (scheme == std::string_view::npos) {
        if (rule == HostRule::afterScheme) return std::nullopt;
        return std::string(url);
    }
    std::string_view host = url.substr(scheme + kScheme.size());
    if (host.ends_with('/')) host.remove_suffix(1);
    return std::string(host);
}

}  // namespace

bool isAcceptableHost(std::string_view host) {
    if (host.empty()) return false;
    for (const unsigned char c : host) {
        if (c <= ' ' || c == 0x7F || c == '@' || c == '?' || c == '#') return false;
    }
    return true;
}

std::optional<int> parsePort(std::string_view text) {
    int port = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // from_chars skips no blanks and may stop early, so the whole text must be used up: " 80" and
    // "80a" are refused, "0080" gives 80. A number too large for an int fails through error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if (port < 1 || port > kHighestPort) return std::nullopt;
    return port;
}

std::optional<ServerAddress> parseServerAddress(std::string_view url, std::string_view port,
                                                HostRule rule) {
    auto host = hostOf(url, rule);
    const auto number = parsePort(port);
    if (!host || !number || !isAcceptableHost(*host)) return std::nullopt;
    return ServerAddress{std::move(*host), *number};
}

}  // namespace game
