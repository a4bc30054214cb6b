// The listener of replies and pushes: every object that sends requests or listens for
// messages implements it, and the connector proxy calls it on the main thread.
#pragma once

namespace engine {
class Dictionary;
}

class ProtocolCallback {
  public:
    virtual ~ProtocolCallback() = default;

    // One reply for one entry of this listener: the tag given with the request, the reply's
    // message dictionary (valid during the call; keep it by taking a reference) and the
    // server's result code; -1 with no dictionary when the request was dropped. A listener
    // may send, register and erase listeners, itself included, from inside the call.
    virtual int Callback(int tag, engine::Dictionary* dictionary, int result) {
        (void)tag;
        (void)dictionary;
        (void)result;
        return 0;
    }
};
