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

// A listener with steps of its own around each of its Callbacks (a page settles the request
// that a reply answers before its Callback sees the reply, and runs its follow-ups after):
// the connector proxy hands it every reply through takeReply instead.
class ReplySteps {
  public:
    virtual void takeReply(int tag, engine::Dictionary* dictionary, int result) = 0;

  protected:
    ~ReplySteps() = default;
};

// How the connector proxy calls a listener back: through its steps when it has them.
inline void deliverReply(ProtocolCallback& listener, int tag, engine::Dictionary* dictionary,
                         int result) {
    if (auto* steps = dynamic_cast<ReplySteps*>(&listener))
        steps->takeReply(tag, dictionary, result);
    else
        listener.Callback(tag, dictionary, result);
}
