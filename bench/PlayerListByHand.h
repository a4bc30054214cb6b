// The codec of PlayerListResult written out by hand, as fast as bounds-checked code gets
// (one length check per run of fixed-width fields): the yardstick that the generated codec
// is measured against.
#pragma once

#include <cstdint>

#include "protocol/messages/players.h"

namespace bench {

bool decodeByHand(PlayerListResult& message, const char* in, uint32_t length);
bool encodeByHand(const PlayerListResult& message, char* out, uint32_t& length);

}  // namespace bench
