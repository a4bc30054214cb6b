// The frame writer and the send queue over a real loopback connection: queued frames
// leave whole and in order, also when the peer reads slowly and writes are partial.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>

#include "transport/Loopback.h"

namespace transport_test {
namespace {

// The counters outlive a test, so a test that checks one sets it to 0 first.
int releases = 0;
void countRelease(void* data) {
    delete static_cast<int*>(data);
    ++releases;
}
int calls = 0;
int countCall(uint32_t, uint16_t, void*, int result) {
    ++calls;
    return result;
}
int refuse(uint32_t, uint16_t, void*, int) {
    return -1;
}

TEST(FrameWriter, WritesQueuedFramesInOrderThenWaitsForReading) {
    Loopback link;
    const Bytes body = pattern(300);
    ASSERT_EQ(socket_send(link.socket, 0x0101, 0, bufferOf(body), nullptr), 0);
    ASSERT_EQ(socket_head_send(link.socket, 0, 0x0381, 0, nullptr), 0);
    ASSERT_EQ(socket_send(link.socket, 0x0000, 0, bufferOf(Bytes(122)), nullptr), 0);
    // The loop has not run since the sends, so the three frames are still queued and the socket is
    // armed for writing.
    EXPECT_TRUE(link.flags() & AC_SOCKET_WRITE_ARMED);

    event_run(link.loop, 10);
    // 306 is the head's 6 bytes and the body's 300.
    EXPECT_EQ(link.readAtPeer(306), frameBytes(0x0101, 0, body)) << "one frame per wait";
    const Bytes rest = frameBytes(0x0381, 0, {}) + frameBytes(0, 0, Bytes(122));
    // The socket is armed for reading again once the queue is empty, so both remaining frames have
    // left by then.
    ASSERT_TRUE(link.runUntil([&] { return link.flags() & AC_SOCKET_READ_ARMED; }));
    EXPECT_EQ(link.readAtPeer(rest.size()), rest);
}

TEST(FrameWriter, AHeadOnlyFrameSendsNoBodyWhateverItsHeadSays) {
    Loopback link;
    // The head announces 5 bytes that are never sent; the next frame's head has to follow it
    // directly.
    ASSERT_EQ(socket_head_send(link.socket, 5, 0x0381, 0, nullptr), 0);
    ASSERT_EQ(socket_head_send(link.socket, 0, 0x0382, 0, nullptr), 0);
    ASSERT_TRUE(link.runUntil([&] { return link.flags() & AC_SOCKET_READ_ARMED; }));
    // Two heads of six bytes, each field with its low byte first: 0x0381 leaves as 0x81, 3.
    EXPECT_EQ(link.readAtPeer(12), (Bytes{5, 0, 0x81, 3, 0, 0, 0, 0, 0x82, 3, 0, 0}));
}

TEST(FrameWriter, PartialWritesToASlowReaderLoseNothing) {
    Loopback link;
    const int small = 4096;
    // With so small a send buffer a 60000-byte body takes several writes, and the writer has to
    // resume in the middle of a frame.
    setsockopt(socket_fd(link.socket), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    Bytes expected;
    for (uint16_t id = 1; id <= 8; ++id) {
        const Bytes body = pattern(60000, static_cast<uint8_t>(id));
        expected = expected + frameBytes(id, 0, body);
        ASSERT_EQ(socket_send(link.socket, id, 0, bufferOf(body), nullptr), 0);
    }
    std::atomic<bool> done{false};
    Bytes received;
    // The peer reads on a thread of its own because the loop runs on this one. Until the join, the
    // received bytes belong to that thread alone.
    std::thread peer([&] {
        while (received.size() < expected.size()) {
            // The stream is 8 * 60006 = 480048 bytes, so the last read asks for 48; a blocking
            // read for a full 1000 would wait for bytes that never come.
            const Bytes part =
                link.readAtPeer(std::min<size_t>(1000, expected.size() - received.size()));
            received.insert(received.end(), part.begin(), part.end());
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        done = true;
    });
    bool sawPartial = false;
    // The condition runs before each wait, so it also samples the sending flag between writes,
    // when a part-written frame is visible.
    link.runUntil(
        [&] {
            sawPartial |= (link.flags() & AC_SOCKET_SENDING) != 0;
            return done.load();
        },
        100000, 1);
    peer.join();
    EXPECT_TRUE(sawPartial) << "a frame was left part written at least once";
    EXPECT_EQ(received, expected);
}

TEST(FrameWriter, ASendOnAFreeSlotIsRefusedAndReleasesWhatItWasGiven) {
    Loopback link;
    releases = 0;
    // The last of the loop's 64 slots, numbered 0 to 63.
    ac_socket* unused = socket_get_handle(link.loop, 63);
    ac_callback* callback = callback_alloc(countCall, 0, 0, new int(1), countRelease);
    EXPECT_EQ(socket_send(unused, 1, 0, bufferOf(pattern(10)), callback), -1);
    EXPECT_EQ(socket_head_send(unused, 0, 0x0381, 0, nullptr), -1);
    EXPECT_EQ(socket_close(unused), -1);
    EXPECT_EQ(unused->flags, 0) << "the slot stays free";
    // Only the first send carried a callback; its data is released although the send was refused.
    EXPECT_EQ(releases, 1);
}

TEST(FrameWriter, CallsTheCallbackOnceTheFrameIsWritten) {
    Loopback link;
    calls = 0;
    ASSERT_EQ(socket_send(link.socket, 1, 0, bufferOf(pattern(10)),
                          callback_alloc(countCall, 7, 8, nullptr, nullptr)),
              0);
    ASSERT_TRUE(link.runUntil([] { return calls == 1; }));
    EXPECT_EQ(link.readAtPeer(16), frameBytes(1, 0, pattern(10)));
}

TEST(FrameWriter, ACallbackRefusingClosesTheConnection) {
    Loopback link;
    // The callback answers -1 once the frame is written, and that answer ends the connection.
    ASSERT_EQ(
        socket_head_send(link.socket, 0, 1, 0, callback_alloc(refuse, 0, 0, nullptr, nullptr)), 0);
    ASSERT_TRUE(link.runUntil([] { return recorder().closeCount() == 1; }));
}

TEST(FrameWriter, ACloseReleasesQueuedFramesUnsent) {
    Loopback link;
    releases = 0;
    calls = 0;
    // Queued without a turn of the loop in between, so all three frames are still waiting when the
    // close is asked for.
    for (int i = 0; i < 3; ++i)
        socket_send(link.socket, 1, 0, bufferOf(pattern(1000)),
                    callback_alloc(countCall, 0, 0, new int(i), countRelease));
    ASSERT_EQ(socket_close_fd(link.loop, socket_fd(link.socket)), 0);
    ASSERT_TRUE(link.runUntil([] { return recorder().closeCount() == 1; }));
    EXPECT_TRUE(link.peerSeesEnd());
    // A dropped frame has its callback's data released but the callback itself is not called.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(releases, 3);
}

}  // namespace
}  // namespace transport_test
