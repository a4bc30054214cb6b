// Builds the inbound message (reply or push) of a message id on the stack and hands it to
// a visitor: how the reply switch turns a frame into a message without a heap object. The
// table behind it is generated from the message definitions.
//
//     struct Handler : InboundVisitor {
//         int visit(AcProtocol& reply) override { return reply.DecodeBuffer(body) ? 0 : -1; }
//     };
//     if (WithInboundMessage(head.id, handler) < 0) ...  // unknown id, or the handler's -1
#pragma once

#include <cstdint>
#include <utility>

#include "protocol/AcProtocol.h"

class InboundVisitor {
  public:
    // Called once with a fresh message of the id's class, which lives for the call only.
    virtual int visit(AcProtocol& message) = 0;

  protected:
    ~InboundVisitor() = default;
};

// The visitor's result, or -1 without a call when no reply or push has this id (0, the
// ids of requests without a reply, ids outside the definitions).
int WithInboundMessage(uint16_t id, InboundVisitor& visitor);

// The same with a callable taking AcProtocol& and answering an int.
template <class Visit>
int WithInboundMessage(uint16_t id, Visit&& visit) {
    struct Adapter final : InboundVisitor {
        explicit Adapter(Visit& f) : f_(f) {}
        int visit(AcProtocol& message) override { return f_(message); }
        Visit& f_;
    } adapter(visit);
    return WithInboundMessage(id, static_cast<InboundVisitor&>(adapter));
}
