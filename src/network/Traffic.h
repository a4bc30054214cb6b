// What has crossed the client's sockets so far, counted where it crosses: a test that drives
// the client frame by frame compares it with the server's own count and waits until nothing
// is in flight, so that a run replays exactly.
#pragma once

#include <atomic>
#include <cstdint>

struct Traffic {
    // Frames queued on a socket, heartbeats and start frames included.
    static inline std::atomic<uint64_t> framesSent{0};
    // Frames read from a socket, after the reply side has taken them.
    static inline std::atomic<uint64_t> framesReceived{0};
    // Sockets whose close the network thread has handled, whoever closed them.
    static inline std::atomic<uint64_t> socketsClosed{0};

    // Counts from nothing again: a test that starts a client and a server of its own in a
    // process that ran another before compares the new server's counts with these.
    static void reset() {
        framesSent = 0;
        framesReceived = 0;
        socketsClosed = 0;
    }
};
