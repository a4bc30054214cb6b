// What goes over the wire, byte for byte, and what reaches the listeners from it.
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "network/ClientFixture.h"

namespace network_test {
namespace {

constexpr uint16_t kRoleDefaultPlayerList = 0x0102;  // push { list<int32> players; }
constexpr uint16_t kCreateRole = 0x0103;             // request { string managerName; int32 }
constexpr uint16_t kGameSysNotify = 0x0302;  // push { int32 type, showWay, infoId; string msg; }

// Gives the four bytes low byte first, so 258 becomes 02 01 00 00. The unsigned copy lets negative
// values be split the same way: -1 becomes ff ff ff ff.
Bytes int32Field(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
            static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
}

Bytes notifyFrame(int32_t infoId) {
    return frameBytes(kGameSysNotify, 0,
                      int32Field(1) + int32Field(2) + int32Field(infoId) + stringField("hi"));
}

using WireTest = ClientTest;

TEST_F(WireTest, LoginSendsTheStartFrameThenTheLoginRequestWithTheToken) {
    RecordingListener listener;
    const Bytes received = login(listener, "s3cret");

    // The first two bytes are the body length, low byte first: 0x7a is 122, which with the
    // six-byte head makes the 128 bytes of the padded frame.
    Bytes expected{0x7a, 0x00, 0x00, 0x00, 0x00, 0x00};
    expected.resize(128, 0x00);
    // The request body is 8 bytes: a two-byte text length of 6, then the token's six characters.
    // Its head carries the id 0x0101 before a zero result.
    expected = expected + Bytes{0x08, 0x00, 0x01, 0x01, 0x00, 0x00, 0x06, 0x00};
    expected = expected + Bytes{'s', '3', 'c', 'r', 'e', 't'};
    EXPECT_EQ(received, expected);
    EXPECT_EQ(server.readAvailable(), Bytes{});
    // The proxy was given the address of a local, so the entry must go before the listener does.
    proxy().EraseCommand(&listener);
}

TEST_F(WireTest, TheHeartbeatIsABareHeadAndNeedsAConnection) {
    EXPECT_EQ(proxy().SendHeart(), -1);
    RecordingListener listener;
    login(listener);

    EXPECT_EQ(proxy().SendHeart(), 0);
    EXPECT_EQ(proxy().SendHeart(), 0);
    EXPECT_EQ(server.read(12), (Bytes{0, 0, 0x81, 0x03, 0, 0, 0, 0, 0x81, 0x03, 0, 0}));
    proxy().EraseCommand(&listener);
}

TEST_F(WireTest, FramesReachTheListenerWholeInOrderAndOneAFrame) {
    RecordingListener listener;
    loggedIn(listener);
    proxy().PushCommand(&listener, kGameSysNotify, 7);

    Bytes stream;
    for (int32_t id = 1; id <= 3; ++id) stream = stream + notifyFrame(id);
    server.send(stream);  // three frames in one write
    // Waiting stops at the first reply, so the single frame that follows can show that the queue
    // gives up just one more.
    ASSERT_TRUE(framesUntil([&] { return listener.calls.size() == 1; }));
    frames();
    EXPECT_EQ(listener.calls.size(), 2u) << "one reply a frame";
    frames();

    const Bytes single = notifyFrame(4);
    // Head and body can both arrive in pieces, so the reader has to keep an unfinished frame until
    // the rest comes.
    for (const uint8_t byte : single) server.send({byte});  // one byte at a time
    ASSERT_TRUE(framesUntil([&] { return listener.calls.size() == 4; }));

    for (int32_t id = 1; id <= 4; ++id) {
        const auto& call = listener.calls[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(call.tag, 7);
        EXPECT_EQ(call.result, 0);
        EXPECT_EQ(call.dictionary->intValue("infoId"), id);
        EXPECT_EQ(call.dictionary->text("msg"), "hi");
    }
    proxy().EraseCommand(&listener);
}

TEST_F(WireTest, TheLargestBodyArrivesWhole) {
    RecordingListener listener;
    loggedIn(listener);
    proxy().PushCommand(&listener, kRoleDefaultPlayerList, kRoleDefaultPlayerList);

    // Gives 16383 items: two bytes of count plus 65532 of items make 65534. One item more would
    // need 65538, past what the 16-bit body length can state.
    constexpr int kCount = (65534 - 2) / 4;
    Bytes body{static_cast<uint8_t>(kCount & 0xff), static_cast<uint8_t>(kCount >> 8)};
    for (int32_t i = 0; i < kCount; ++i) body = body + int32Field(i * 7);
    ASSERT_EQ(body.size(), 65534u);
    server.send(frameBytes(kRoleDefaultPlayerList, 5, body));

    ASSERT_TRUE(framesUntil([&] { return listener.calls.size() == 1; }));
    EXPECT_EQ(listener.calls[0].result, 5);
    engine::Array* players = listener.calls[0].dictionary->array("players");
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->count(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(players->textAt(kCount - 1), std::to_string((kCount - 1) * 7));
    proxy().EraseCommand(&listener);
}

TEST_F(WireTest, ASlowReaderGetsEveryRequestWholeAndInOrder) {
    server.shrinkReceiveBuffer();
    RecordingListener listener;
    loggedIn(listener);

    // More than the kernel buffers of both ends hold, so the client's writes come out
    // partial and resume where they stopped.
    constexpr int kRequests = 2000;
    const std::string name(3000, 'n');
    Bytes expected;
    // Nothing is read at the server's end during this loop, so requests pile up, about six million
    // bytes at 3012 a frame, and each send must still be accepted. The running number in
    // managerPos makes a lost or swapped request show.
    for (int i = 0; i < kRequests; ++i) {
        auto parameters = fields({{"managerName", name}, {"managerPos", std::to_string(i)}});
        ASSERT_EQ(proxy().SendCommand(&listener, kCreateRole, parameters, i), 0);
        const Bytes frame = frameBytes(kCreateRole, 0, stringField(name) + int32Field(i));
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    Bytes received;
    while (received.size() < expected.size()) {
        const std::size_t left = expected.size() - received.size();
        const Bytes chunk = server.read(std::min<std::size_t>(1500, left));
        // An empty read ends the test here; without this check a stalled stream would keep the
        // loop running forever.
        ASSERT_FALSE(chunk.empty()) << "after " << received.size() << " bytes";
        received.insert(received.end(), chunk.begin(), chunk.end());
    }
    EXPECT_TRUE(received == expected);
    proxy().EraseCommand(&listener);
}

}  // namespace
}  // namespace network_test
