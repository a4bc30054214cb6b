// The two ways every frame the client sends reaches the wire: the start frame of a new
// connection, and a message (or a bare head) under its id. Both run on the main thread
// and answer the transport's result, 0 or -1; -1 also while the network thread is not
// running.
#pragma once

#include <cstdint>

class AcProtocol;
class AcUser;

// Message 0 with a body of 122 zero bytes, the first frame of every connection.
int SendStartProtocol(AcUser* user);
// A bare head {0, id, 0} for no message or a message without fields, else the encoded
// body; -1 without sending when the message's id is not `id` or its body is not encoded.
int SendProtocol(AcUser* user, uint16_t id, AcProtocol* message);

inline constexpr int kStartFrameLength = 122;
