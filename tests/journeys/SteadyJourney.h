// A journey whose game time moves in fixed frames of 1/60 s and which waits, before each
// frame, until nothing is in flight between the client and the practice server: the frames
// the client sent have arrived, the answers have come and been dispatched, and every close
// is known to both ends. The clocks move with the frames only (from a fixed afternoon), and
// the practice server in the process reads them too. The same inputs then give the same
// run, frame by frame.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ClientJourney.h"

namespace journeys {

class SteadyJourney : public ClientJourney {
  protected:
    SteadyJourney();
    ~SteadyJourney() override;

    // Waits until nothing is in flight. A close can lose frames on the way, and then the
    // counts never meet: a second after a close with nothing moving, the wait starts
    // counting afresh and counts that as unsettled. A wait that never ends is the
    // watchdog's to see.
    void quiet();
    // That much game time, in frames, quiet before each; the last one is drawn.
    void frames(double gameSeconds);
    // Frames until the condition holds; false after a minute of game time.
    bool framesUntil(const std::function<bool()>& done);
    // Taps the text once it shows; false when it never does.
    bool tapWhenShown(std::string_view text);
    // From the start to the hub with a practice account that has its role.
    void startAtTheHub(const Start& how = {});

    // The last lines the log was given, from either thread, oldest first.
    std::deque<std::string> recentLog() const;
    // Every line the log is given from now on, from either thread, kept until taken; each
    // take starts the collection afresh.
    void watchLog();
    std::vector<std::string> takeWatchedLog();
    int unsettled() const { return unsettled_; }
    // Game frames run so far; a watchdog reads it from another thread.
    uint64_t frameCount() const { return frames_.load(); }

  private:
    void advanceClocks();

    int64_t closesSettled_ = 0;
    int unsettled_ = 0;
    std::atomic<uint64_t> frames_{0};
    std::chrono::milliseconds clockMoved_{0};
    mutable std::mutex logLock_;
    std::deque<std::string> recentLog_;
    bool watching_ = false;
    std::vector<std::string> watched_;
    engine::LogSink previousSink_;
};

}  // namespace journeys
