/*
 * Requests travel from bytes to a dictionary through their own class, and replies and pushes go
 * the other way: the id picks a field shape, MessageFiller turns the JSON into a complete
 * dictionary, and the class loads and encodes it. Name tables built once from the catalogue decide
 * which ids exist. Shapes are probed on first use and kept until the program ends, so callers may
 * hold references to them.
 */
#include "MessageCodec.h"

#include <map>
#include <memory>
#include <mutex>

#include "MessageFiller.h"
#include "MessageShape.h"
#include "protocol/InboundMessages.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/RequestFactory.h"

namespace practice {

namespace {

using protocol::MessageKind;

struct Names {
    std::map<uint16_t, std::string_view> requests;
    std::map<uint16_t, std::string_view> inbound;
    std::map<std::string_view, uint16_t> inboundIds;
};

// The local static is built once even when threads race for it and is only read afterwards, so
// lookups need no lock. The views own no text, so the catalogue's names must outlive the table.
const Names& names() {
    static const Names table = [] {
        Names built;
        for (const auto& info : protocol::allMessages()) {
            if (info.kind == MessageKind::Request) built.requests[info.id] = info.name;
            if (info.kind != MessageKind::Reply && info.kind != MessageKind::Push) continue;
            built.inbound[info.id] = info.name;
            built.inboundIds[info.name] = info.id;
        }
        return built;
    }();
    return table;
}

std::string_view lookUp(const std::map<uint16_t, std::string_view>& table, uint16_t id) {
    const auto found = table.find(id);
    return found == table.end() ? std::string_view() : found->second;
}

// Probed once per class and kept: the shapes are plain values, shared under a lock.
const FieldShapes& shapeOf(uint16_t id) {
    // The lock stays held while a class is probed, so no id is probed twice at once, and the probe
    // must not come back here, since the mutex is not recursive. A map keeps its elements in place
    // when others are added and nothing is erased, so the reference stays good after the lock is
    // released.
    static std::mutex lock;
    static std::map<uint16_t, FieldShapes> shapes;
    std::lock_guard guard(lock);
    auto found = shapes.find(id);
    if (found != shapes.end()) return found->second;
    const FreshMessage fresh = [id](const std::function<void(AcProtocol&)>& use) {
        WithInboundMessage(id, [&](AcProtocol& message) {
            use(message);
            return 0;
        });
    };
    return shapes.emplace(id, probeShape(fresh)).first->second;
}

// An empty body is a success that skips Encode, whereas nothing means failure. A body of 65534
// bytes still passes, one of 65535 does not.
std::optional<std::string> encoded(AcProtocol& message) {
    std::string body(message.GetLen(), '\0');
    if (body.size() > MessageCodec::kMaxBody) return std::nullopt;
    auto length = static_cast<uint32_t>(body.size());
    if (!body.empty() && message.Encode(body.data(), length) == 0) return std::nullopt;
    body.resize(length);
    return body;
}

}  // namespace

engine::Ref<engine::Dictionary> MessageCodec::decodeRequest(uint16_t id, std::string_view body) {
    const std::unique_ptr<AcProtocol> request(GetProtocolResponse(id));
    if (!request) return nullptr;
    if (request->Decode(body.data(), static_cast<uint32_t>(body.size())) == 0) return nullptr;
    auto fields = engine::Dictionary::create();
    request->SetDictionary(*fields);
    return fields;
}

std::string_view MessageCodec::requestName(uint16_t id) {
    return lookUp(names().requests, id);
}

uint16_t MessageCodec::inboundId(std::string_view className) {
    const auto found = names().inboundIds.find(className);
    return found == names().inboundIds.end() ? 0 : found->second;
}

std::string_view MessageCodec::inboundName(uint16_t id) {
    return lookUp(names().inbound, id);
}

const FieldShapes& MessageCodec::inboundShape(uint16_t id) {
    static const FieldShapes none;
    // The check comes first so that an unknown id is neither probed nor kept.
    return hasInbound(id) ? shapeOf(id) : none;
}

std::optional<std::string> MessageCodec::encodeInbound(uint16_t id,
                                                       const engine::Dictionary* fields,
                                                       long long now,
                                                       std::vector<std::string>& problems) {
    if (!hasInbound(id)) return std::nullopt;
    MessageFiller filler(now, std::string(inboundName(id)));
    const auto dictionary = filler.fill(shapeOf(id), fields);
    // Copied before encoding, so the caller learns what did not fit even when no body results.
    problems.insert(problems.end(), filler.problems().begin(), filler.problems().end());
    std::optional<std::string> body;
    WithInboundMessage(id, [&](AcProtocol& message) {
        message.LoadDictionary(*dictionary);
        body = encoded(message);
        return 0;
    });
    return body;
}

}  // namespace practice
