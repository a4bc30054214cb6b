/*
 * Answers questions about a message id by making the message rather than by keeping a table of its
 * own. An id is range checked before it is narrowed to 16 bits, and requestFields learns the names
 * from the keys a fresh request writes. messageName alone goes to the catalogue, so it has an
 * answer for ids that cannot be made.
 */
#include "RequestRules.h"

#include <memory>

#include "engine/core/Dictionary.h"
#include "engine/core/Format.h"
#include "protocol/InboundMessages.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/RequestFactory.h"

namespace layout_check {

namespace {

bool fitsAnId(int id) {
    // Without the upper bound 65537 would narrow to 1 and pass for another message.
    return id > 0 && id <= UINT16_MAX;
}

std::unique_ptr<AcProtocol> makeRequest(int id) {
    if (!fitsAnId(id)) return nullptr;
    return std::unique_ptr<AcProtocol>(GetProtocolResponse(static_cast<uint16_t>(id)));
}

}  // namespace

bool isRequest(int id) {
    return makeRequest(id) != nullptr;
}

bool isInbound(int id) {
    // The callback's 0 is the sign that it ran on a message; another result counts as not inbound.
    return fitsAnId(id) &&
           WithInboundMessage(static_cast<uint16_t>(id), [](AcProtocol&) { return 0; }) == 0;
}

// The request writes every field of its own under the field's name.
std::vector<std::string> requestFields(int id) {
    std::vector<std::string> fields;
    const auto request = makeRequest(id);
    if (!request) return fields;
    const auto dictionary = engine::Dictionary::create();
    request->SetDictionary(*dictionary);
    for (const auto& key : dictionary->keys()) fields.push_back(key.text);
    return fields;
}

// The request's own name first: a reply shares its id.
std::string messageName(int id) {
    const protocol::MessageInfo* named = nullptr;
    // The first entry with the id is kept until a request with it turns up. With no entry, 300
    // gives "0x012c".
    for (const auto& message : protocol::allMessages())
        if (message.id == id && (!named || message.kind == protocol::MessageKind::Request))
            named = &message;
    return named ? std::string(named->name) : engine::format("0x%04x", static_cast<unsigned>(id));
}

}  // namespace layout_check
