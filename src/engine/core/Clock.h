// The game's clocks. Tests set them; everything that counts time reads them here.
#pragma once

#include <chrono>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;
using SteadyTime = std::chrono::steady_clock::time_point;

// The local calendar time (seconds since the epoch and finer).
WallTime wallClock();
// A clock that only moves forward, for elapsed times and rate limits.
SteadyTime steadyClock();
// Seconds since the epoch, as the server and the tables count them.
inline long long wallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(wallClock().time_since_epoch()).count();
}

namespace testclock {
// Freezes both clocks at the given wall time; they then move only by advance().
void freeze(WallTime at);
void advance(std::chrono::milliseconds by);
// Back to the system's clocks.
void release();
}  // namespace testclock

}  // namespace engine
