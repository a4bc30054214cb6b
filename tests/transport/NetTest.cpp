// The socket helpers on real loopback sockets.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "transport/Loopback.h"
#include "transport/ac_net.h"

namespace transport_test {
namespace {

// A connected pair: our non-blocking end and the peer's blocking end.
// Waits until what the peer did (bytes, a close, a reset) has reached our end: the socket
// is readable then, or in error.
void arrived(int fd) {
    pollfd entry{fd, POLLIN, 0};
    // poll answers the number of ready entries, so 1 means ours; 0 would mean that ten seconds
    // passed.
    ASSERT_EQ(poll(&entry, 1, 10000), 1);
}

struct Pair {
    Pair() {
        // The connect may still be pending when the descriptor comes back; accepting then takes
        // the connection from the listener's queue.
        ours = new_tcp_client("127.0.0.1", listener.port, nullptr, 0);
        peer = listener.accept();
    }
    ~Pair() {
        close(ours);
        close(peer);
    }
    Listener listener;
    int ours = -1;
    int peer = -1;
};

TEST(Net, ReceivesWhatIsThereAndCallsThePeersCloseAFailure) {
    Pair pair;
    char buffer[6];
    int count = -1;
    // An empty socket is a success with a count of 0, which keeps it apart from the peer's close,
    // answered with -1 below.
    ASSERT_EQ(net_recv(&count, pair.ours, buffer, 6), 0);
    EXPECT_EQ(count, 0) << "nothing there yet";
    ASSERT_EQ(net_sendn(pair.peer, "abcd", 4), 4);
    arrived(pair.ours);
    // Asks for six bytes and gets the four that are there, without waiting for more.
    ASSERT_EQ(net_recv(&count, pair.ours, buffer, 6), 0);
    EXPECT_EQ(count, 4);
    close(pair.peer);
    // The destructor closes this descriptor again unless it is set to -1.
    pair.peer = -1;
    arrived(pair.ours);
    EXPECT_EQ(net_recv(&count, pair.ours, buffer, 6), -1);
}

TEST(Net, AFullSocketTakesPartOfASend) {
    Pair pair;
    const Bytes block = pattern(1 << 16);
    const int size = static_cast<int>(block.size());
    // Starts at the full size to enter the loop, which ends at the first short count. A short send
    // still answers 0, so only the count tells. A thousand blocks of 64 KiB offer up to 62.5 MiB.
    int sent = size;
    for (int i = 0; i < 1000 && sent == size; ++i)
        ASSERT_EQ(net_send(&sent, pair.ours, block.data(), size), 0);
    EXPECT_LT(sent, size) << "the peer reads nothing, so the buffers fill up";
}

TEST(Net, SendingToAResetPeerFailsWithoutABrokenPipeSignal) {
    Pair pair;
    // Makes the close below a reset, so that our end is left with an error rather than an orderly
    // end.
    const linger abort{1, 0};
    setsockopt(pair.peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(pair.peer);
    pair.peer = -1;
    arrived(pair.ours);
    int sent = 0;
    int answer = 0;
    // A broken pipe signal would by default end the whole process, so reaching the checks is part
    // of the test.
    for (int i = 0; i < 5 && answer == 0; ++i) answer = net_send(&sent, pair.ours, "ping", 4);
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(net_sendn(pair.ours, "ping", 4), -1);
}

TEST(Net, ConnectsOnlyToAddresses) {
    const ClosedPort closed;
    // The non-blocking connect hands back its descriptor before the refusal is known.
    const int pending = new_tcp_client("127.0.0.1", closed.port, nullptr, 0);
    EXPECT_GT(pending, 0) << "refused later, not now";
    close(pending);
    // Trailing letters, a number above 255, nothing at all, a name and a leading blank: none is a
    // plain dotted address.
    for (const char* text : {"1abc", "999.1.2.3", "", "localhost", " 127.0.0.1"})
        EXPECT_EQ(new_tcp_client(text, 80, nullptr, 0), -1) << text;
}

TEST(Net, LooksUpNames) {
    char text[20];
    ASSERT_EQ(net_host2ip("localhost", text, sizeof text), 0);
    EXPECT_STREQ(text, "127.0.0.1");
    // 200 is above 127, so a signed byte would be printed as -56.
    ASSERT_EQ(net_host2ip("10.0.0.200", text, sizeof text), 0);
    EXPECT_STREQ(text, "10.0.0.200") << "each byte unsigned";
    // The top-level name "invalid" is reserved and never resolves.
    EXPECT_EQ(net_host2ip("no-such-host.invalid", text, sizeof text), -1);
    // The text needs 10 characters and the closing zero, 11 bytes.
    EXPECT_EQ(net_host2ip("10.0.0.200", text, 8), -1) << "too small for the text";
}

TEST(Net, ConvertsAddresses) {
    sockaddr_in address;
    // Here 1 means success and 0 failure, unlike the neighbouring helpers with 0 and -1.
    EXPECT_EQ(net_setaddress(&address, "10.1.2.3", 8080), 1);
    EXPECT_EQ(net_setaddress(&address, "host", 8080), 0);
    net_setaddress(&address, "10.1.2.3", 8080);
    char text[22];
    ASSERT_EQ(net_addr2ip(text, &address), 0);
    EXPECT_STREQ(text, "10.1.2.3:8080");
    in_addr raw;
    EXPECT_EQ(net_ip2addr(&raw, "10.1.2.3"), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(net_ip2addr(&raw, "ten"), -1);
    testing::internal::GetCapturedStderr();
}

TEST(Net, ExactReadsRefuseLengthsBelowOne) {
    Pair pair;
    char buffer[4];
    testing::internal::CaptureStderr();
    // The peer's end blocks and nothing was sent to it, so both calls must return without trying
    // to read.
    EXPECT_EQ(net_recvn(pair.peer, buffer, 0), 0);
    EXPECT_EQ(net_recvn(pair.peer, buffer, -1), -1);
    const std::string lines = testing::internal::GetCapturedStderr();
    // The doubled backslash searches for a backslash and an n as two characters, not for a line
    // break.
    EXPECT_NE(lines.find("readn: richiesti ZERO bytes\\n"), std::string::npos);
}

}  // namespace
}  // namespace transport_test
