// The server-list service: its request, its answer and the choice of server in it.
//
// The answer is a JSON object: "match" (the version verdict), "url" (the upgrade address),
// "allserver" (the entries: "id", "name", "url", "port", "type"). The choice adds
// "lastList": the server used last (or an empty entry), then the recommended one.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/io/HttpClient.h"

namespace game {

// Verdicts of "match".
inline constexpr int kVersionUpToDate = 1;
inline constexpr int kVersionUpgradeRequired = 2;

// The two texts of a failed web request: no connection, or the status it ended with.
std::string httpFailureText(const engine::HttpResponse& response);

struct ServerListAnswer {
    // The answer's object; null when the request failed.
    engine::Ref<engine::Dictionary> reply;
    // Why it failed, for the player; empty on success.
    std::string failure;
};

class ServerList {
  public:
    // The pre-login's request carries the device and the version; the simpler chooser's
    // only the channel.
    static engine::HttpRequest request(bool withVersion);
    // A complete 200 whose body is a JSON object; anything else fails with its text.
    static ServerListAnswer read(const engine::HttpResponse& response);

    struct Choice {
        // The server to apply now: the recommended one, else the last used (which may be an
        // empty entry); null without "allserver".
        engine::Ref<engine::Dictionary> pick;
        // The entry that matches the stored last server, or null.
        engine::Ref<engine::Dictionary> last;
    };
    // Finds the last-used and the recommended server and adds "lastList" to the reply.
    static Choice choose(engine::Dictionary& reply, const engine::Dictionary* stored);
};

}  // namespace game
