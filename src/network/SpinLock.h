// The spin lock that guards what the network thread hands to the main thread: a writer
// word and a readers word, both 0 when free. Only the exclusive side is used. It never
// sleeps, so it is held for a few instructions only, and never while sending on a socket
// (the socket's own lock comes first where both are held).
#pragma once

#include <atomic>
#include <cstdint>

class SpinLock {
  public:
    void lock() {
        while (writer_.exchange(1, std::memory_order_seq_cst) != 0) {
        }
        while (readers_.load(std::memory_order_seq_cst) != 0) {
            std::atomic_thread_fence(std::memory_order_seq_cst);
        }
    }
    void unlock() {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        writer_.store(0, std::memory_order_seq_cst);
    }

  private:
    std::atomic<int32_t> writer_{0};
    std::atomic<int32_t> readers_{0};
};
