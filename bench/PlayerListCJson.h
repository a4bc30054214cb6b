// PlayerListResult turned into a cJSON tree the way the message dictionary holds it: the same
// keys in the same order, every number as its decimal text, lists as arrays of objects. The
// yardstick for the engine's own conversion.
#pragma once

#include <cjson/cJSON.h>

#include "protocol/messages/players.h"

namespace bench {

cJSON* toCJson(const PlayerListResult& message);

}  // namespace bench
