// One request and its answer as a feature rule sees them: a rule may change the reply
// that the data files give, its result code, and add pushes that follow the reply. Rules
// are the few lines of code a screen needs where a file cannot do (a name chosen at role
// creation that later replies must show); they keep nothing but what ServerState holds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PracticeData.h"
#include "ServerState.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace practice {

// The engine's values that every rule reads and writes.
using engine::Array;
using engine::Dictionary;
using engine::Ref;

// One connection's standing with the server.
struct Session {
    bool started = false;  // the start frame has arrived
    std::string token;     // from the last login request
};

struct Exchange {
    uint16_t id;
    const engine::Dictionary& request;
    Session& session;
    ServerState& state;
    long long now;
    // The reply's fields, as JSON values or texts; starts as the data files give them.
    engine::Ref<engine::Dictionary> reply;
    uint16_t result = 0;

    struct Push {
        uint16_t id;
        engine::Ref<engine::Dictionary> fields;
    };
    std::vector<Push> after;
    // The data files, for a rule whose answer quotes another reply's fields.
    const PracticeData* data = nullptr;
    // The manager's figures changed other than by a price his window knows: they follow
    // the answer, as the hub's refresh shows them.
    bool figuresChanged = false;
};

using Rule = void (*)(Exchange&);
using RuleTable = std::map<uint16_t, Rule>;

// Every feature's rules, by request id.
const RuleTable& allRules();

// The data files' reply of the id, parsed afresh for the rule to change; empty when the files
// have none.
engine::Ref<engine::Dictionary> dataReply(const Exchange& e, uint16_t id);

}  // namespace practice
