// What the practice server received, as journey tests read it back.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

struct ReceivedRequest {
    uint16_t id = 0;
    std::string body;
    // On the engine's steady clock, so that tests with a frozen clock can measure gaps.
    engine::SteadyTime at;
    // The request's message dictionary, made on the reader's thread; null for the start
    // frame and for an id that no request has.
    engine::Ref<engine::Dictionary> fields;
};

struct HttpReceived {
    std::string path;
    std::map<std::string, std::string> form;
};

}  // namespace practice
