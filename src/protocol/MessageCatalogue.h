// Every message and record class by name, for tools and tests that pick a class at run
// time (the wire probe, the fuzzer, the tests over all classes). The game itself goes by
// id (RequestFactory.h, InboundMessages.h).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "protocol/AcProtocol.h"

namespace protocol {

enum class MessageKind { Request, Reply, Push, Record };

struct MessageInfo {
    std::string_view name;
    MessageKind kind;
    uint16_t id;  // 0 for records
    std::unique_ptr<AcProtocol> (*make)();
};

// All classes, sorted by name.
std::span<const MessageInfo> allMessages();
const MessageInfo* findMessage(std::string_view name);
// A fresh object of the named class, or null for an unknown name.
std::unique_ptr<AcProtocol> makeMessage(std::string_view name);

}  // namespace protocol
