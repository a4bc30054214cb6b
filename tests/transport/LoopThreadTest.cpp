// The loop on a thread of its own, as the game runs it, with the test's thread sending
// and closing meanwhile; run under ThreadSanitizer as well.
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <fcntl.h>
#include <atomic>
#include <chrono>
#include <ctime>

#include "transport/Loopback.h"

namespace transport_test {
namespace {

// Waits until the loop is shut down or a wait fails, then ends it. The game waits without
// time-out; a short one spares a test the need to wake the loop for its shutdown.
class LoopThread {
  public:
    // A time-out of -1 blocks until an event arrives, so a test that passes it has to cause one
    // after asking for the shutdown.
    explicit LoopThread(ac_event* loop, int timeoutMs = 20)
        : thread_([loop, timeoutMs] { run(loop, timeoutMs); }) {}
    // The thread must be over before the loop it uses is closed. Declaring the LoopThread after
    // the Loopback ensures this, as it is then destroyed first.
    ~LoopThread() {
        if (thread_.joinable()) thread_.join();
    }
    void join() { thread_.join(); }
    std::thread::id id() const { return thread_.get_id(); }
    // CPU time that the thread has used so far.
    std::chrono::nanoseconds cpuTime() {
        // This clock advances only while the thread computes, not while it sleeps in a wait.
        clockid_t clock;
        pthread_getcpuclockid(thread_.native_handle(), &clock);
        timespec now{};
        clock_gettime(clock, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

  private:
    // The shutdown is looked at between waits, so a request made during a wait takes effect when
    // that wait returns. The loop is ended on this same thread, and its remaining sockets are
    // deleted here too.
    static void run(ac_event* loop, int timeoutMs) {
        while (!event_is_shutdown(loop) && event_run(loop, timeoutMs) >= 0) continue;
        event_end(loop);
    }
    std::thread thread_;
};

// Sizes run from 1 to 500 and start over: 499 gives 500 bytes, 500 gives 1.
Bytes numbered(uint16_t number) {
    return pattern(number % 500 + 1, static_cast<uint8_t>(number));
}

TEST(LoopThread, FramesCrossBothWaysWhileTheTestThreadSends) {
    Loopback link;
    const uint16_t count = 2000;
    Bytes expected;
    for (uint16_t n = 1; n <= count; ++n) expected = expected + frameBytes(n, 0, numbered(n));
    LoopThread thread(link.loop);
    Bytes received;
    // The peer sends its 200 frames while the test's thread queues its own, so the loop reads and
    // writes in the same stretch of time.
    std::thread peer([&] {
        for (uint16_t n = 1; n <= 200; ++n) link.sendFromPeer(frameBytes(n, 0, numbered(n)));
        received = link.readAtPeer(expected.size());
    });
    // Summed up rather than asserted in the loop, so that a refusal does not leave the test with
    // the peer thread unjoined.
    int refused = 0;
    for (uint16_t n = 1; n <= count; ++n)
        refused += socket_send(link.socket, n, 0, bufferOf(numbered(n)), nullptr) != 0;
    peer.join();
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(received, expected);
    while (recorder().frameCount() < 200) std::this_thread::yield();
    event_shutdown(link.loop);
    EXPECT_EQ(socket_close(link.socket), 0) << "wakes the loop";
    // Taken before the join, after which the thread object no longer has an id.
    const std::thread::id loopId = thread.id();
    thread.join();

    EXPECT_EQ(recorder().closeCount(), 1);
    EXPECT_EQ(recorder().closeThread, loopId) << "deleted on the loop's thread";
    // The frames are read without the lock, because the join has ended the thread that recorded
    // them.
    for (uint16_t n = 1; n <= 200; ++n) EXPECT_EQ(recorder().frames[n - 1].msgId, n);
}

TEST(LoopThread, SendsRacingACloseAreWrittenOrReleased) {
    Loopback link;
    LoopThread thread(link.loop);
    for (int n = 0; n < 3000; ++n) {
        if (n == 1000) socket_close(link.socket);
        // The 2000 sends from the close on may meet the socket open, closing or deleted. Either
        // answer is right, so none is checked here.
        socket_send(link.socket, 1, 0, bufferOf(pattern(200)), nullptr);
    }
    while (recorder().closeCount() == 0) std::this_thread::yield();
    // With the close recorded, only a refusal is right.
    EXPECT_EQ(socket_send(link.socket, 1, 0, bufferOf(pattern(200)), nullptr), -1);
    event_shutdown(link.loop);
    thread.join();
    EXPECT_EQ(recorder().closeCount(), 1);
}

// The two ways out of the loop in LoopThread::run: the shutdown is seen, or a wait answers below
// zero.
enum class Ending { ShutDown, FailedWait };

class EndedLoop : public testing::TestWithParam<Ending> {};

TEST_P(EndedLoop, RefusesSendsClosesAndConnects) {
    Loopback link;
    // Read while the connection is up; the checks after its deletion still need the number.
    const int fd = socket_fd(link.socket);
    if (GetParam() == Ending::FailedWait) {
        const int notAnEpollSet = open("/dev/null", O_RDONLY);
        // Puts /dev/null under the number of the epoll set, so the next wait fails: epoll_wait
        // takes nothing but an epoll descriptor.
        dup2(notAnEpollSet, link.loop->epoll_fd);
        close(notAnEpollSet);
    }
    testing::internal::CaptureStderr();
    {
        // The inner scope ends with the join, so the loop has ended before the checks below.
        LoopThread thread(link.loop, -1);
        if (GetParam() == Ending::ShutDown) {
            event_shutdown(link.loop);
            // The thread waits without time-out; the arriving frame wakes it to see the shutdown.
            link.sendFromPeer(frameBytes(1, 0, {}));
        }
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(event_is_ended(link.loop));
    EXPECT_EQ(recorder().closeCount(), 1) << "its sockets were deleted";
    EXPECT_TRUE(link.peerSeesEnd());
    EXPECT_EQ(socket_send(socket_get_handle(link.loop, fd), 1, 0, bufferOf(pattern(9)), nullptr),
              -1);
    EXPECT_EQ(socket_head_send(link.socket, 0, 0x0381, 0, nullptr), -1);
    EXPECT_EQ(socket_close_fd(link.loop, fd), -1);
    // A connect to this port would be refused only later, so the nullptr is the ended loop's own
    // answer.
    const ClosedPort closed;
    EXPECT_EQ(
        socket_connecter_create(link.loop, "127.0.0.1", closed.port, recordFrame, recordClose),
        nullptr);
    EXPECT_EQ(event_run(link.loop, 0), -1);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndedLoop, testing::Values(Ending::ShutDown, Ending::FailedWait));

TEST(LoopThread, AnIdleConnectionCostsNoCpu) {
    Loopback link;
    LoopThread thread(link.loop, -1);
    // Leaves the cost of starting the thread out of the measurement.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto before = thread.cpuTime();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto used = thread.cpuTime() - before;
    // 20 ms in a second is 2 percent; a loop that spins would use nearly the whole second.
    EXPECT_LT(used, std::chrono::milliseconds(20)) << "the loop blocks in its wait";
    event_shutdown(link.loop);
    // Wakes the loop from its endless wait; without it the destructor's join would not return.
    socket_close(link.socket);
}

}  // namespace
}  // namespace transport_test
