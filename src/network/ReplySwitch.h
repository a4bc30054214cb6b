// Turns one received frame into one reply for the screens: builds the inbound message of
// the frame's id on the stack, decodes the body into it and hands it to the connector
// proxy. Runs on the network thread.
#pragma once

#include <cstdint>

#include "transport/ac_package.h"

class AcUser;

// 0 when the reply was decoded and queued; -1 (the connection is then dropped) for an id
// without an inbound class, a body that does not decode, or a reply the proxy refused.
int call_result(uint16_t id, AcUser* user, ac_package_head* head, ac_buffer* body);
