// Bad answers now and then, for the random player: a seeded share of the requests gets a
// failure code, every field at its default, extreme values, no answer at all or a dropped
// connection in place of its usual reply. Nothing changes until a test sets it as the
// responder; the same seed and the same requests in the same order give the same faults.
//
//     server->setResponder(practice::faultyResponder({.seed = 7, .share = 0.1}));
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "ServerState.h"

namespace practice {

struct FaultPlan {
    uint64_t seed = 1;
    // Of the requests, from 0 (none) to 1 (every one).
    double share = 0.1;
};

Responder faultyResponder(FaultPlan plan);

// The reply of the id as a JSON object with each field at one of its extremes: the largest
// and smallest numbers, empty, very long or marked-up texts, empty and very long lists.
std::string extremeFields(uint16_t id, std::mt19937_64& random);

}  // namespace practice
