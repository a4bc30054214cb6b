/*
 * Decodes and hands over inside one lambda, because the message that WithInboundMessage builds
 * lasts only for that call.
 */
#include "network/ReplySwitch.h"

#include "network/ConnectorProxy.h"
#include "protocol/InboundMessages.h"

int call_result(uint16_t id, AcUser* user, ac_package_head* head, ac_buffer* body) {
    (void)user;
    return WithInboundMessage(id, [&](AcProtocol& reply) {
        if (reply.DecodeBuffer(body) == 0) return -1;
        return ConnectorProxy::Instance()->RecvCommand(head, &reply);
    });
}
