// The connector proxy's listeners: for each message id, each listener (in ascending order
// of address) with its queue of at most one entry. It hands one reply to every listener
// of the reply's id, and stays valid while the callbacks erase and add listeners.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "network/ProtocolCallback.h"

// One listener entry: the tag handed back with each reply, and whether the entry stays
// after its reply (persistent) or is removed by it (one-shot).
struct CallbackSender {
    ProtocolCallback* listener = nullptr;
    int tag = 0;
    bool persistent = false;
};

class ListenerTable {
  public:
    // Adds the entry to the listener's queue for the id when it is empty. Over a pending
    // one-shot entry a persistent one makes it persistent; anything else adds nothing. A
    // one-shot entry whose reply is being handed over is no longer pending: a request sent
    // from inside that call gets its own entry, behind it.
    void add(const CallbackSender& entry, int id);
    // Forgets the listener's queues; the ids' maps stay.
    void erase(ProtocolCallback* listener);
    // The answer of the id that `from` awaits goes to `to` instead: its pending one-shot entry
    // (not one being answered now) moves over, or, under a persistent entry, which stays
    // with `from`, `to` gets a one-shot entry of its own. False when `from` awaits none.
    bool handOver(int id, ProtocolCallback* from, ProtocolCallback* to);
    // Takes out every one-shot entry of the other ids, for answering them otherwise.
    std::vector<CallbackSender> takeOneShots(int except);
    // Calls every listener of the id once per entry, with the entry's tag.
    void dispatch(int id, engine::Dictionary* dictionary, int result);

    // The entry of the listener for the id, or null.
    const CallbackSender* find(int id, ProtocolCallback* listener) const;

  private:
    // The serial tells a queue from one that replaced it while its listener was called.
    struct Queue {
        uint64_t serial = 0;
        std::deque<CallbackSender> entries;
    };
    using Listeners = std::map<ProtocolCallback*, Queue>;

    void callListener(int id, Listeners& listeners, ProtocolCallback* listener,
                      engine::Dictionary* dictionary, int result);

    std::map<int, Listeners> table_;
    uint64_t nextSerial_ = 1;
    // The one-shot entry whose listener is being called, if any.
    struct Answering {
        int id = -1;
        ProtocolCallback* listener = nullptr;
    } answering_;
};
