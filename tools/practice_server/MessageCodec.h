// The practice server's side of the protocol: requests decoded into message dictionaries
// with the request class of their id, replies and pushes built from JSON with their own
// class and encoded. Safe to use from several threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MessageShape.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

class MessageCodec {
  public:
    // The request of the id as a message dictionary; null when no request has the id or
    // the body does not decode.
    static engine::Ref<engine::Dictionary> decodeRequest(uint16_t id, std::string_view body);
    static std::string_view requestName(uint16_t id);

    // The reply or push that has this class name, or 0.
    static uint16_t inboundId(std::string_view className);
    static std::string_view inboundName(uint16_t id);
    static bool hasInbound(uint16_t id) { return !inboundName(id).empty(); }
    // The fields of the id's reply or push; empty when there is none.
    static const FieldShapes& inboundShape(uint16_t id);

    // The encoded body of the id's reply or push filled from the JSON object (null: all
    // defaults), or nothing when no reply or push has the id or the body is too long for
    // a frame. What did not fit the class is added to problems.
    static std::optional<std::string> encodeInbound(uint16_t id, const engine::Dictionary* fields,
                                                    long long now,
                                                    std::vector<std::string>& problems);

    // The largest body a frame carries to the client.
    static constexpr uint32_t kMaxBody = 65534;
};

}  // namespace practice
