// A real loopback connection for the transport's tests: an event loop holding one
// connecting socket, and the far end as a plain blocking socket that the test drives.
// The loop records every frame it hands on and every close.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "transport/Listener.h"
#include "transport/ac_event.h"

namespace transport_test {

using Bytes = std::vector<uint8_t>;

struct Frame {
    uint16_t length = 0;
    uint16_t msgId = 0;
    uint16_t result = 0;
    Bytes body;
    bool operator==(const Frame&) const = default;
};

inline Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The wire form of a frame whose head announces the body's size.
Bytes frameBytes(uint16_t msgId, uint16_t result, const Bytes& body);
Bytes pattern(size_t size, uint8_t seed = 0);
ac_buffer* bufferOf(const Bytes& bytes);

// What the loop's handlers saw; shared between the loop's thread and the test's.
struct Recorder {
    std::mutex mutex;
    std::vector<Frame> frames;
    int closes = 0;
    std::thread::id closeThread;
    int answer = 0;  // what the on-package handler answers

    size_t frameCount();
    int closeCount();
};

void resetRecorder();
// The handlers record into the one recorder of the running test.
Recorder& recorder();
int recordFrame(ac_socket* socket, ac_package_head* head, ac_buffer* body);
void recordClose(ac_socket* socket);

class Loopback {
  public:
    explicit Loopback(int slots = 64);
    ~Loopback();

    // Runs short waits of the loop until done() holds; false when it never does.
    bool runUntil(const std::function<bool()>& done, int waits = 500, int waitMs = 10);
    void sendFromPeer(const Bytes& bytes) const;
    Bytes readAtPeer(size_t count) const;
    // True when the peer sees the connection closed (no more bytes).
    bool peerSeesEnd() const;
    uint8_t flags() const;

    ac_event* loop = nullptr;
    ac_socket* socket = nullptr;
    int peer = -1;

  private:
    Listener listener_;
};

}  // namespace transport_test
