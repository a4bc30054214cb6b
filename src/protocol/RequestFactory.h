// Makes the request object for a message id: the first step of every request a screen
// sends. The table behind it is generated from the message definitions.
#pragma once

#include <cstdint>

#include "protocol/AcProtocol.h"

// A new request of the class whose id this is, every field at its default; null for any
// other id (0, a push, an id outside the definitions). The caller owns the object and
// deletes it through AcProtocol.
AcProtocol* GetProtocolResponse(uint16_t id);
