/*
 * Serves wall and steady time from the system clocks or from two atomics, with a nonzero frozenMs
 * switching both over.
 */
#include "engine/core/Clock.h"

#include <atomic>

namespace engine {

namespace {
// Frozen time in milliseconds since the epoch; 0 means the system clocks run.
std::atomic<long long> frozenMs{0};
std::atomic<long long> frozenSteadyMs{0};

long long nowMs(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
}  // namespace

WallTime wallClock() {
    const long long frozen = frozenMs.load();
    if (frozen == 0) return std::chrono::system_clock::now();
    return WallTime(std::chrono::milliseconds(frozen));
}

SteadyTime steadyClock() {
    if (frozenMs.load() == 0) return std::chrono::steady_clock::now();
    return SteadyTime(std::chrono::milliseconds(frozenSteadyMs.load()));
}

namespace testclock {

void freeze(WallTime at) {
    // Stored before frozenMs, so that a reader that sees the freeze also finds a steady time set.
    frozenSteadyMs.store(1'000'000);
    // A time at the epoch becomes 1 ms, because 0 would leave the system clocks running.
    frozenMs.store(nowMs(at) == 0 ? 1 : nowMs(at));
}

void advance(std::chrono::milliseconds by) {
    frozenMs.fetch_add(by.count());
    frozenSteadyMs.fetch_add(by.count());
}

void release() {
    frozenMs.store(0);
}

}  // namespace testclock

}  // namespace engine
