// Keeps a player from flooding the chat: the fourth quick send since the last block is
// refused, and the block lasts until a send comes well after the last refused one.
//
// A send is quick when it comes at most two whole seconds after the last send. A pause does
// not forgive quick sends; only the end of a block does. A refused send moves the block on to
// its own second plus four, so a send goes out again only at least seven seconds after the
// last refused one.
#pragma once

namespace game::chat {

class ChatRateLimit {
  public:
    // Whether a send at this whole second of elapsed time may go out; counts it either way.
    bool allow(long long nowSecond);
    bool blocked() const { return blocked_; }

  private:
    long long lastSecond_ = 0;
    int quickSends_ = 0;
    bool blocked_ = false;
};

// Whole seconds of a clock that only moves forward, however busy the process is.
long long elapsedSeconds();

}  // namespace game::chat
