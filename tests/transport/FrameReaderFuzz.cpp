// Feeds arbitrary bytes, in arbitrary slices, through the frame reader of a real loopback
// connection, and checks that the frames handed on are exactly those of a plain parse of
// the same bytes. The input is a run of slices: a length byte, then that many bytes.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "transport/Listener.h"
#include "transport/ac_event.h"
#include "transport/ac_net.h"

namespace {

struct Frame {
    uint16_t msgId;
    uint16_t result;
    std::vector<uint8_t> body;
    bool operator==(const Frame&) const = default;
};

// What a stream of bytes must lead to: the frames ahead of the first oversized head, and whether
// such a head ends the connection.
struct Expected {
    std::vector<Frame> frames;
    bool closes = false;
};

std::vector<Frame> seen;
int closes = 0;

int onPackage(ac_socket*, ac_package_head* head, ac_buffer* body) {
    int length = 0;
    const char* data = buffer_content(body, &length);
    // A body handed on must hold exactly as many bytes as its head announces.
    if (length != head->length) abort();
    seen.push_back({head->msg_id, head->result, {data, data + length}});
    return 0;
}

void onClose(ac_socket*) {
    ++closes;
}

uint16_t le16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

// Steps from head to head: length, id and result take two little-endian bytes each, then the body
// follows. A first length of 3 puts the next head at 6 + 3 = 9. A head or body cut off at the end
// yields no frame.
Expected parse(const std::vector<uint8_t>& stream) {
    Expected expected;
    for (size_t at = 0; at + AC_PACKAGE_HEAD_SIZE <= stream.size();) {
        const uint16_t length = le16(&stream[at]);
        // Checked ahead of the body's completeness, because an oversized head ends the connection
        // even if its body never arrives.
        if (length > AC_PACKAGE_RECV_BODY_MAX) return expected.closes = true, expected;
        const size_t body = at + AC_PACKAGE_HEAD_SIZE;
        if (body + length > stream.size()) break;
        expected.frames.push_back({le16(&stream[at + 2]),
                                   le16(&stream[at + 4]),
                                   {&stream[body], &stream[body + length]}});
        at = body + length;
    }
    return expected;
}

struct Server {
    transport_test::Listener listener;
    ac_event* loop = event_create(64);
};

void runUntil(ac_event* loop, bool (*done)(const Expected&), const Expected& expected) {
    for (int i = 0; i < 2000 && !done(expected); ++i) event_run(loop, 1);
}

bool settled(const Expected& expected) {
    return expected.closes ? closes == 1 : seen.size() == expected.frames.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One listener and one loop serve all inputs of the process, so a run has to finish its own
    // connection before it returns.
    static Server server;
    seen.clear();
    closes = 0;
    ac_socket* socket =
        socket_connecter_create(server.loop, "127.0.0.1", server.listener.port, onPackage, onClose);
    if (socket == nullptr) abort();
    const int peer = server.listener.accept();
    std::vector<uint8_t> stream;
    for (size_t at = 0; at < size;) {
        // A length byte of 200 with 10 bytes behind it gives a slice of 10.
        const size_t slice = std::min<size_t>(data[at], size - at - 1);
        net_sendn(peer, data + at + 1, static_cast<int>(slice));
        stream.insert(stream.end(), data + at + 1, data + at + 1 + slice);
        // Turning the loop between slices makes the reader meet frames cut at the slice borders.
        event_run(server.loop, 0);
        at += 1 + slice;
    }
    const Expected expected = parse(stream);
    runUntil(server.loop, settled, expected);
    if (seen != expected.frames || closes != (expected.closes ? 1 : 0)) abort();
    // After an expected close the loop has already deleted the socket, so only a connection still
    // open is closed here.
    if (!expected.closes) socket_close(socket);
    // The close has to be counted before the next input sets the counter back to 0.
    runUntil(
        server.loop, [](const Expected&) { return closes == 1; }, expected);
    close(peer);
    return 0;
}
