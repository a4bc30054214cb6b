// The loop's table, its listening side and the fate of connections that fail.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "transport/Loopback.h"
#include "transport/ac_net.h"

namespace transport_test {
namespace {

TEST(EventLoop, HasAtLeastSixtyFourSlots) {
    // Small requests are raised to 64. The slot count keeps only the low 16 bits of a request, so
    // 65636 becomes 100.
    for (auto [asked, slots] : {std::pair{10, 64}, {200, 200}, {65536 + 100, 100}}) {
        ac_event* loop = event_create(asked);
        EXPECT_EQ(loop->slot_count, slots) << asked;
        event_close(loop);
    }
}

TEST(EventLoop, FindsEverySlotOfItsTableAndNoOther) {
    ac_event* loop = event_create(200);
    // A descriptor is its own index into the table, so 200 slots cover 0 to 199, and 200 is the
    // first without one. Capturing covers both failed lookups, though only the message for 200 is
    // checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(socket_get_handle(loop, 200), nullptr);
    EXPECT_EQ(socket_get_handle(loop, -1), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("client full? fd=200"),
              std::string::npos);
    ASSERT_NE(socket_get_handle(loop, 199), nullptr);
    EXPECT_EQ(socket_fd(socket_get_handle(loop, 199)), 199);
    EXPECT_EQ(socket_close_fd(loop, 500), 0) << "no slot: nothing to do";
    event_close(loop);
}

TEST(EventLoop, AShutDownLoopAnswersAtOnce) {
    ac_event* loop = event_create(64);
    // Shutting down only marks the loop: it can still be asked and run afterwards, and event_close
    // is still needed to release it.
    event_shutdown(loop);
    EXPECT_TRUE(event_is_shutdown(loop));
    EXPECT_EQ(event_run(loop, -1), 0);
    event_close(loop);
}

TEST(EventLoop, ARefusedConnectionIsClosedAndTheLoopGoesOn) {
    Loopback link;
    const ClosedPort closed;
    ac_socket* refused =
        socket_connecter_create(link.loop, "127.0.0.1", closed.port, recordFrame, recordClose);
    ASSERT_NE(refused, nullptr) << "the refusal comes later, as an event";
    // The refusal must reach the close callback. The frame sent next over the other, healthy
    // connection shows that the same loop still serves it.
    ASSERT_TRUE(link.runUntil([] { return recorder().closeCount() == 1; }));
    link.sendFromPeer(frameBytes(3, 0, {}));
    EXPECT_TRUE(link.runUntil([] { return recorder().frameCount() == 1; }));
}

// A slot's flags, read without its lock, tell whether it holds a socket: the connector
// reads them right after connecting, while the loop's thread may already be changing what
// the socket waits for. A live socket never shows a free slot on the way.
TEST(EventLoop, ALiveSocketNeverShowsAFreeSlotWhileItsInterestChanges) {
    Loopback link;
    // Atomic because the watcher reads the flag and adds to the counter on its own thread.
    std::atomic<bool> done{false};
    std::atomic<int> freeSeen{0};
    std::thread watcher([&] {
        while (!done) freeSeen += link.flags() == 0;
    });
    // Counted here and checked after the join: leaving the test early with the thread still
    // running would end the whole program, as std::thread does when destroyed unjoined.
    int refused = 0;
    for (int i = 0; i < 100000; ++i)
        refused += socket_head_send(link.socket, 0, 3, 0, nullptr) != 0;
    // Must come before the join, since the watcher loops until it sees this.
    done = true;
    watcher.join();
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(freeSeen, 0);
}

TEST(EventLoop, ANameIsNoAddressToConnectTo) {
    ac_event* loop = event_create(64);
    // The first name begins with a digit, so looking at one character is not enough, and 256
    // exceeds what an address part can hold.
    for (const char* host : {"1abc.example", "localhost", "", "256.1.1.1"})
        EXPECT_EQ(socket_connecter_create(loop, host, 80, recordFrame, recordClose), nullptr)
            << host;
    event_close(loop);
}

TEST(EventLoop, ItsListenerAcceptsConnectionsAndReadsTheirFrames) {
    // The recorder is shared by the tests, so frames left from an earlier one would upset the
    // count.
    resetRecorder();
    int listenFd = -1;
    ac_event* loop = event_listener_create(&listenFd, 0, 8, 64, recordFrame, recordClose);
    ASSERT_NE(loop, nullptr);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Port 0 lets the system choose a free port, which is read back here for the client.
    ASSERT_EQ(getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);
    const int client = new_tcp_client("127.0.0.1", port, nullptr, 1);
    const Bytes frame = frameBytes(0x0101, 0, pattern(20));
    // 26 is the 20-byte body plus 6 bytes of header.
    ASSERT_EQ(net_sendn(client, frame.data(), static_cast<int>(frame.size())), 26);
    // The bounded number of turns makes a lost frame fail the test instead of hanging it.
    for (int i = 0; i < 100 && recorder().frameCount() == 0; ++i) event_run(loop, 10);
    ASSERT_EQ(recorder().frameCount(), 1u);
    EXPECT_EQ(recorder().frames[0].body, pattern(20));
    // The loop has already accepted the only client, so nothing is left in the queue.
    EXPECT_EQ(net_accept(listenFd, nullptr, 0), 0) << "no other connection waits";
    close(client);
    event_close(loop);
}

}  // namespace
}  // namespace transport_test
