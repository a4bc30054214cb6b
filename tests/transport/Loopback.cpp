/*
 * Builds the frames, the recorder and the live connection that the transport's tests share. A
 * Loopback first resets the recorder, then connects the loop's socket to its own listener and
 * turns the loop until that socket waits for reading, so a test starts with a working connection.
 * The handlers write to a single recorder under its mutex, because the loop may run on another
 * thread than the test. Without such a thread the loop moves only in runUntil or in a test's own
 * event_run.
 */
#include "transport/Loopback.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "transport/ac_net.h"

namespace transport_test {

// Fields go out low byte first: a body of 300 bytes, 0x012c, starts the frame with 0x2c, 0x01. The
// length has 16 bits, so a body of 65536 bytes would announce 0.
Bytes frameBytes(uint16_t msgId, uint16_t result, const Bytes& body) {
    const auto length = static_cast<uint16_t>(body.size());
    Bytes bytes{static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                static_cast<uint8_t>(msgId),  static_cast<uint8_t>(msgId >> 8),
                static_cast<uint8_t>(result), static_cast<uint8_t>(result >> 8)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

// As 31 is odd, the values repeat only after 256 bytes, so lost or shifted bytes show. With seed
// 0, byte 9 is 279 - 256 = 23.
Bytes pattern(size_t size, uint8_t seed) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + seed);
    return bytes;
}

ac_buffer* bufferOf(const Bytes& bytes) {
    ac_buffer* buffer = buffer_alloc(static_cast<int>(bytes.size()));
    buffer_copy(buffer, bytes.data(), static_cast<int>(bytes.size()));
    return buffer;
}

size_t Recorder::frameCount() {
    std::lock_guard lock(mutex);
    return frames.size();
}

int Recorder::closeCount() {
    std::lock_guard lock(mutex);
    return closes;
}

Recorder& recorder() {
    static Recorder instance;
    return instance;
}

void resetRecorder() {
    std::lock_guard lock(recorder().mutex);
    recorder().frames.clear();
    recorder().closes = 0;
    // A refusal set by one test must not reach the next.
    recorder().answer = 0;
}

int recordFrame(ac_socket*, ac_package_head* head, ac_buffer* body) {
    Frame frame{head->length, head->msg_id, head->result, {}};
    int length = 0;
    const char* data = buffer_content(body, &length);
    // Copied before the lock is taken, which is then held only for the append.
    frame.body.assign(data, data + length);
    std::lock_guard lock(recorder().mutex);
    recorder().frames.push_back(std::move(frame));
    return recorder().answer;
}

void recordClose(ac_socket*) {
    std::lock_guard lock(recorder().mutex);
    ++recorder().closes;
    recorder().closeThread = std::this_thread::get_id();
}

Loopback::Loopback(int slots) {
    resetRecorder();
    loop = event_create(slots);
    socket = socket_connecter_create(loop, "127.0.0.1", listener_.port, recordFrame, recordClose);
    // The system completes the connection from the listen queue, so one thread can connect first
    // and accept afterwards.
    peer = listener_.accept();
    EXPECT_NE(socket, nullptr);
    EXPECT_TRUE(runUntil([&] { return flags() & AC_SOCKET_READ_ARMED; }));
}

Loopback::~Loopback() {
    event_close(loop);
    close(peer);
}

bool Loopback::runUntil(const std::function<bool()>& done, int waits, int waitMs) {
    for (int i = 0; i < waits; ++i) {
        // Tested before each wait and once more after the last, so a condition that already holds
        // costs no wait.
        if (done()) return true;
        event_run(loop, waitMs);
    }
    return done();
}

void Loopback::sendFromPeer(const Bytes& bytes) const {
    ASSERT_EQ(net_sendn(peer, bytes.data(), static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
}

Bytes Loopback::readAtPeer(size_t count) const {
    Bytes bytes(count);
    EXPECT_EQ(net_recvn(peer, bytes.data(), static_cast<int>(count)), static_cast<int>(count));
    return bytes;
}

// An orderly end gives 0 and a reset gives -1; both count as closed. A byte still unread gives
// false, and an open, silent connection blocks.
bool Loopback::peerSeesEnd() const {
    uint8_t byte;
    return recv(peer, &byte, 1, 0) <= 0;
}

uint8_t Loopback::flags() const {
    // The loop's thread may change the flags meanwhile, hence the atomic load.
    return __atomic_load_n(&socket->flags, __ATOMIC_SEQ_CST);
}

}  // namespace transport_test
