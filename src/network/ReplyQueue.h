// What the network thread hands to the main thread, under the spin lock `s_cmd_lock`: the
// queued replies in arrival order, the reconnect requests in the order made, and the mark
// that wakes the dispatcher. Nothing else crosses between the two threads here.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Dictionary.h"
#include "network/SpinLock.h"

// One queued reply: its message dictionary (this entry's reference), id and result code.
struct DCOMMANDER {
    engine::Ref<engine::Dictionary> dictionary;
    int msgId = 0;
    int result = 0;
};

extern SpinLock s_cmd_lock;

class ReplyQueue {
  public:
    // Network thread. The login reply also asks to clear the reconnect flag.
    void push(DCOMMANDER reply, bool loginReply);
    void pushReconnect(int value);

    // Main thread: takes the reconnect requests and the wake-up mark, leaving both empty.
    struct Signals {
        std::vector<int> reconnects;
        bool woken = false;
    };
    Signals takeSignals();
    std::optional<DCOMMANDER> pop();
    bool empty();
    // Drops every queued reply (logout); the replies' dictionaries go with them.
    void clear();

  private:
    std::deque<DCOMMANDER> replies_;
    std::vector<int> reconnects_;
    bool woken_ = false;
};
