// libFuzzer: any bytes as the server list's answer, read, chosen from and turned into the
// game server's address. The first byte picks the stored last server: none, or a copy of
// one of the answer's entries (so that the match is tried on the answer's own values).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "game/login/ServerAddress.h"
#include "game/login/ServerList.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

// A refused address stays refused, an accepted one is fit to connect to.
void tryAddress(const engine::Dictionary& entry) {
    for (const auto rule : {game::HostRule::afterScheme, game::HostRule::schemeOptional}) {
        const auto address = game::parseServerAddress(entry.text("url"), entry.text("port"), rule);
        if (!address) continue;
        check(game::isAcceptableHost(address->host));
        check(address->port >= 1 && address->port <= 65535);
        check(game::parsePort(entry.text("port")) == address->port);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto silence = engine::setLogSink([](std::string_view) {});
    if (size == 0) return 0;
    engine::AutoreleasePool pool;
    engine::HttpResponse response;
    response.status = 200;
    response.completed = true;
    response.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto answer = game::ServerList::read(response);
    check((answer.reply == nullptr) != answer.failure.empty());
    if (!answer.reply) return 0;

    engine::Ref<engine::Dictionary> stored;
    const engine::Array* servers = answer.reply->array("allserver");
    if (data[0] != 0 && servers != nullptr && servers->count() > 0) {
        const auto* entry = servers->dictAt((data[0] - 1) % servers->count());
        if (entry != nullptr) {
            stored = engine::Dictionary::create();
            for (const char* key : {"id", "name", "port"}) stored->setText(key, entry->text(key));
        }
    }
    const auto choice = game::ServerList::choose(*answer.reply, stored.get());
    if (servers == nullptr) {
        check(choice.pick == nullptr);
        return 0;
    }
    const engine::Array* lastList = answer.reply->array("lastList");
    check(lastList != nullptr && lastList->count() >= 1 && lastList->count() <= 2);
    for (const engine::Dictionary& entry : engine::dictionariesOf(servers)) tryAddress(entry);
    for (const engine::Dictionary& entry : engine::dictionariesOf(lastList)) tryAddress(entry);
    if (choice.pick) tryAddress(*choice.pick);
    return 0;
}
