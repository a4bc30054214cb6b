#include "SteadyJourney.h"

#include <cmath>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"
#include "network/AcConnector.h"

namespace journeys {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr auto kStall = std::chrono::seconds(1);
constexpr int kPatienceFrames = 60 * 60;
constexpr std::size_t kRecentLines = 40;
constexpr const char* kServer = "练习一区 星光球馆";
// The clocks stand still but for the frames, from an afternoon in December 2026.
constexpr auto kStartTime = std::chrono::seconds(1'798'034'400);

engine::Director& director() {
    return engine::Director::instance();
}

}  // namespace

SteadyJourney::SteadyJourney() {
    engine::testclock::freeze(engine::WallTime(kStartTime));
    previousSink_ = engine::setLogSink([this](std::string_view line) {
        std::lock_guard guard(logLock_);
        recentLog_.emplace_back(line);
        if (recentLog_.size() > kRecentLines) recentLog_.pop_front();
        if (watching_) watched_.emplace_back(line);
    });
    // A local connect is made at once; the usual second of waiting only slows reconnects.
    AcConnector::SetConnectWait([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
}

SteadyJourney::~SteadyJourney() {
    engine::setLogSink(previousSink_);
    engine::testclock::release();
}

void SteadyJourney::watchLog() {
    std::lock_guard guard(logLock_);
    watching_ = true;
    watched_.clear();
}

std::vector<std::string> SteadyJourney::takeWatchedLog() {
    std::lock_guard guard(logLock_);
    return std::exchange(watched_, {});
}

std::deque<std::string> SteadyJourney::recentLog() const {
    std::lock_guard guard(logLock_);
    return recentLog_;
}

// Everything that answers the frames so far waits in the client's queues, for the frames
// to come to hand out in their own order. Only a close loses frames: once both ends know of
// one and nothing has moved for a while, the counts start again from there.
void SteadyJourney::quiet() {
    Counts last = counts();
    auto still = std::chrono::steady_clock::now();
    while (inFlight(last) || engine::HttpClient::shared().unanswered() > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        const Counts now = counts();
        if (now != last) {
            last = now;
            still = std::chrono::steady_clock::now();
            continue;
        }
        const bool closed = last.closedHere != closesSettled_ &&
                            last.closedHere - offsets_.closed == last.closedThere;
        if (closed && std::chrono::steady_clock::now() - still > kStall) {
            rebase(last);
            ++unsettled_;
            break;
        }
    }
    closesSettled_ = last.closedHere;
}

void SteadyJourney::frames(double gameSeconds) {
    const long count = std::max(1L, std::lround(gameSeconds / kFrame));
    for (long i = 1; i <= count; ++i) {
        quiet();
        director().stepFrame(static_cast<float>(kFrame), i == count);
        advanceClocks();
    }
    quiet();
}

void SteadyJourney::advanceClocks() {
    const auto due = std::chrono::milliseconds(std::lround(++frames_ * kFrame * 1000));
    engine::testclock::advance(due - clockMoved_);
    clockMoved_ = due;
}

bool SteadyJourney::framesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kPatienceFrames; ++i) {
        if (done()) return true;
        frames(kFrame);
    }
    return done();
}

bool SteadyJourney::tapWhenShown(std::string_view text) {
    if (!framesUntil([&] { return shows(text); })) return false;
    tap(find(text));
    quiet();
    return true;
}

void SteadyJourney::startAtTheHub(const Start& how) {
    server->addRole("qelmor10001", "老经理");
    start(how);
    ASSERT_TRUE(tapWhenShown("选择服务器"));
    ASSERT_TRUE(tapWhenShown(kServer));
    ASSERT_TRUE(framesUntil([&] { return shows(kServer); }));
    ASSERT_TRUE(tapWhenShown("开始游戏"));
    ASSERT_TRUE(framesUntil([] { return game::MainPanel::curMainPanel() != nullptr; }));
    frames(3);  // the first start's toast (no server chosen yet) has gone
}

}  // namespace journeys
