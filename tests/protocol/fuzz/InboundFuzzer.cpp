// Fuzzes what a server controls: the body of any reply or push. The first two bytes pick
// the inbound class, the rest is its body. Every accepted body must convert to a
// dictionary and a dump, and encode back to exactly what decoding it again gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "protocol/InboundMessages.h"
#include "protocol/MessageCatalogue.h"

namespace {

const std::vector<uint16_t>& inboundIds() {
    static const std::vector<uint16_t> ids = [] {
        std::vector<uint16_t> all;
        for (const auto& info : protocol::allMessages())
            if (info.kind == protocol::MessageKind::Reply ||
                info.kind == protocol::MessageKind::Push)
                all.push_back(info.id);
        return all;
    }();
    return ids;
}

std::string encode(const AcProtocol& message) {
    std::string body(65500, '\0');
    uint32_t length = static_cast<uint32_t>(body.size());
    if (!message.Encode(body.data(), length)) std::abort();
    if (length != message.GetLen()) std::abort();
    body.resize(length);
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto& ids = inboundIds();
    const uint16_t id = ids[(data[0] | data[1] << 8) % ids.size()];
    const char* body = reinterpret_cast<const char*>(data + 2);
    const auto length = static_cast<uint32_t>(size - 2);
    WithInboundMessage(id, [&](AcProtocol& message) {
        if (!message.Decode(body, length)) return -1;
        auto dictionary = engine::Dictionary::create();
        message.SetDictionary(*dictionary);
        std::string dump;
        message.DebugString(dump);
        const std::string once = encode(message);
        WithInboundMessage(id, [&](AcProtocol& again) {
            if (!again.Decode(once.data(), static_cast<uint32_t>(once.size()))) std::abort();
            if (encode(again) != once) std::abort();
            return 0;
        });
        return 0;
    });
    return 0;
}
