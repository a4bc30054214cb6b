/*
 * Checks that the network thread runs before touching the connector, then sends a start frame, a
 * bare head or an encoded body.
 */
#include "network/SendProtocol.h"

#include "network/AcConnector.h"
#include "network/AcUser.h"
#include "protocol/AcProtocol.h"

int SendStartProtocol(AcUser* user) {
    if (!AcEvent::IsRunning()) return -1;
    ac_buffer* body = buffer_extra_alloc(kStartFrameLength);
    // Nothing is written here; advancing the index makes all 122 bytes count as body.
    buffer_increase_write_index(body, kStartFrameLength);
    return user->GetConnector()->Send(0, 0, body, nullptr);
}

int SendProtocol(AcUser* user, uint16_t id, AcProtocol* message) {
    if (!AcEvent::IsRunning()) return -1;
    AcConnector* connector = user->GetConnector();
    if (message == nullptr) return connector->SendHead(0, id, 0, nullptr);
    // Checked before encoding, so no body goes out under another message's id.
    if (message->msg_id() != id) return -1;
    if (message->GetLen() == 0) return connector->SendHead(0, id, 0, nullptr);
    bool encoded = false;
    ac_buffer* body = message->EncodeBuffer(encoded);
    if (!encoded) return -1;
    return connector->Send(id, 0, body, nullptr);
}
