// Answers that come after the screen that asked has gone. A page or window that goes while a
// request of its own is out hands that request over: the framework takes its answer in the
// screen's place and runs what the answer changes outside the screen (the request's
// `outside`, and the framework's lasting reply effects, ReplyEffects.h). Until that answer
// has come, another request of the same id waits: the server answers in order and the proxy
// tells answers apart only by their id, so a newer screen would otherwise take the answer
// that was meant for the one that went.
#pragma once

#include <cstddef>

#include "network/ProtocolCallback.h"
#include "ui/page/RequestsInFlight.h"

namespace ui {

class LateAnswers {
  public:
    // Takes over the request whose answer the listener, which is going, awaits from the
    // connector proxy; false (and nothing kept) when no answer is on its way.
    static bool adopt(ProtocolCallback* from, Request request);
    // How many answers of the id are on their way to screens that went.
    static std::size_t awaited(int id);
    // The requests in flight have one of the id waiting: they are told (sendNext) in the
    // frame after the last answer of the id that went before it has come.
    static void wait(int id, RequestsInFlight& waiting);
    // The requests in flight are going: they are told nothing more.
    static void forget(const RequestsInFlight& waiting);
};

}  // namespace ui
