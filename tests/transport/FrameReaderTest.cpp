// The frame reader over a real loopback connection: whatever slices the bytes arrive in,
// every frame reaches the handler once, whole and in order.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "transport/Loopback.h"

namespace transport_test {
namespace {

const Bytes kBody = pattern(100);

// Copies under the recorder's lock, so that a test can compare frames without holding it.
std::vector<Frame> framesSeen() {
    std::lock_guard lock(recorder().mutex);
    return recorder().frames;
}

TEST(FrameReader, AssemblesFramesSentOneByteAtATime) {
    Loopback link;
    // The second frame has no body and must be complete with its sixth head byte.
    const std::vector<Frame> frames{{100, 0x0302, 7, kBody}, {0, 0x0381, 0, {}}};
    for (size_t i = 0; i < frames.size(); ++i) {
        const Bytes bytes = frameBytes(frames[i].msgId, frames[i].result, frames[i].body);
        for (uint8_t byte : bytes) {
            EXPECT_EQ(recorder().frameCount(), i) << "no frame before its last byte";
            link.sendFromPeer({byte});
            event_run(link.loop, 10);
        }
        ASSERT_TRUE(link.runUntil([&] { return recorder().frameCount() == i + 1; }));
    }
    EXPECT_EQ(framesSeen(), frames);
}

TEST(FrameReader, HandsOnOneFramePerWaitFromOneWrite) {
    Loopback link;
    Bytes stream;
    // Bodies of 3 to 120 bytes, seeded with the id, so that a swapped or shifted body shows.
    for (uint16_t id = 1; id <= 40; ++id)
        stream = stream + frameBytes(id, 0, pattern(id * 3u, static_cast<uint8_t>(id)));
    link.sendFromPeer(stream);

    // The condition is tested before each wait, so this holds only if some wait ends with exactly
    // one frame; a first wait that handed on two would jump past it.
    ASSERT_TRUE(link.runUntil([] { return recorder().frameCount() == 1; }));
    ASSERT_TRUE(link.runUntil([] { return recorder().frameCount() == 40; }));
    for (uint16_t id = 1; id <= 40; ++id)
        EXPECT_EQ(framesSeen()[id - 1].body, pattern(id * 3u, static_cast<uint8_t>(id)));
    EXPECT_EQ(recorder().closeCount(), 0);
}

TEST(FrameReader, TakesTheLargestBodyWhole) {
    Loopback link;
    const Bytes body = pattern(AC_PACKAGE_RECV_BODY_MAX, 5);
    // The peer's socket blocks, and a body this large may not fit the socket buffers. Sent from
    // the test's own thread, it could wait for a loop that nobody runs.
    std::thread peer([&] { link.sendFromPeer(frameBytes(0x0a01, 0, body)); });
    // An ASSERT would return here with the peer thread unjoined, which terminates the program.
    EXPECT_TRUE(link.runUntil([] { return recorder().frameCount() == 1; }));
    peer.join();
    ASSERT_EQ(recorder().frameCount(), 1u);
    EXPECT_EQ(framesSeen()[0].body, body);
}

TEST(FrameReader, AHeadAnnouncingMoreThanTheBufferHoldsClosesTheConnection) {
    Loopback link;
    // The length field is 0xffff, 65535, the highest that two bytes can announce.
    link.sendFromPeer({0xff, 0xff, 0x02, 0x03, 0, 0});
    link.sendFromPeer(pattern(1000));
    ASSERT_TRUE(link.runUntil([] { return recorder().closeCount() == 1; }));
    EXPECT_EQ(recorder().frameCount(), 0u);
    EXPECT_TRUE(link.peerSeesEnd());
}

TEST(FrameReader, AHandlerRefusingAFrameClosesTheConnection) {
    Loopback link;
    // Set after the Loopback is built, since its constructor puts the answer back to 0.
    recorder().answer = -1;
    link.sendFromPeer(frameBytes(1, 0, kBody) + frameBytes(2, 0, kBody));
    ASSERT_TRUE(link.runUntil([] { return recorder().closeCount() == 1; }));
    EXPECT_EQ(recorder().frameCount(), 1u) << "nothing is read after the refused frame";
}

TEST(FrameReader, ThePeersCloseDeletesTheSocketOnce) {
    Loopback link;
    link.sendFromPeer(frameBytes(1, 0, kBody));
    // Ends only the peer's sending direction; the frame already written is delivered ahead of the
    // end.
    shutdown(link.peer, SHUT_WR);
    ASSERT_TRUE(link.runUntil([] { return recorder().closeCount() == 1; }));
    EXPECT_EQ(recorder().frameCount(), 1u) << "the frame before the close still arrives";
    // Further waits give a second deletion the chance to show in the count.
    for (int i = 0; i < 5; ++i) event_run(link.loop, 1);
    EXPECT_EQ(recorder().closeCount(), 1);
    EXPECT_EQ(link.flags(), 0) << "the slot is free again";
}

TEST(FrameReader, AResetDropsThePartlyReadFrame) {
    Loopback link;
    const Bytes frame = frameBytes(1, 0, kBody);
    // 50 of 106 bytes: the whole head and 44 bytes of the body.
    link.sendFromPeer(Bytes(frame.begin(), frame.begin() + 50));
    // Without this wait the reset could overtake the reading, and no frame would be partly read.
    link.runUntil([&] { return link.flags() & AC_SOCKET_RECEIVING; });
    // Lingering switched on with a time of zero makes close send a reset instead of an orderly
    // end.
    const linger abort{1, 0};
    setsockopt(link.peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(link.peer);
    // Keeps the destructor from closing a number that may belong to another descriptor by then.
    link.peer = -1;
    ASSERT_TRUE(link.runUntil([] { return recorder().closeCount() == 1; }));
    EXPECT_EQ(recorder().frameCount(), 0u);
}

}  // namespace
}  // namespace transport_test
