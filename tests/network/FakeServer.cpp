/*
 * Plays the server's end of one TCP connection over loopback and builds the frames that tests send
 * and compare. The constructor listens on a free port, accept puts a client's socket into
 * connection_, and read, send and seesEnd work on it until cut or release sets it back to -1.
 * Receiving waits in poll first, so a silent client costs a time-out and not a hang.
 */
#include "network/FakeServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace network_test {

namespace {

// A closed or reset connection also counts as readable; the recv that follows then returns 0 or
// less, which is how callers notice the end.
bool waitReadable(int fd, int timeoutMs) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, timeoutMs) > 0;
}

// Low byte first: 0x0b0f goes out as 0f 0b.
void put16(Bytes& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value & 0xff));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

// The size counts the body without the six bytes of head: an empty string field sent as 0x0b0f
// gives 02 00 0f 0b 00 00 00 00. It has 16 bits, so a body must stay under 65536 bytes.
Bytes frameBytes(uint16_t msgId, uint16_t result, const Bytes& body) {
    Bytes bytes;
    put16(bytes, static_cast<uint16_t>(body.size()));
    put16(bytes, msgId);
    put16(bytes, result);
    return bytes + body;
}

Bytes stringField(const std::string& text) {
    Bytes bytes;
    put16(bytes, static_cast<uint16_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

FakeServer::FakeServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port in address is still 0, so bind picks a free one and getsockname then writes it back
    // into address.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("no listening socket");
    }
    port_ = ntohs(address.sin_port);
}

FakeServer::~FakeServer() {
    cut();
    stopListening();
}

bool FakeServer::accept(int timeoutMs, int fromPort) {
    cut();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (listener_ >= 0) {
        // Worked out anew each turn, so strangers turned away do not extend the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitReadable(listener_, static_cast<int>(left.count())))
            return false;
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int fd = ::accept(listener_, reinterpret_cast<sockaddr*>(&peer), &size);
        if (fd < 0) return false;
        // With fromPort 0 whoever connects first is taken; localPort also gives 0 for a socket
        // without a port.
        if (fromPort == 0 || ntohs(peer.sin_port) == fromPort) {
            connection_ = fd;
            return true;
        }
        close(fd);
    }
    return false;
}

int localPort(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (fd <= 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.sin_port);
}

Bytes FakeServer::read(std::size_t count, int timeoutMs) {
    Bytes bytes;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Ends early once the server stops listening, as no connection can come then.
    while (connection_ < 0 && listening() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (connection_ >= 0 && bytes.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitReadable(connection_, static_cast<int>(left.count()))) break;
        uint8_t chunk[65536];
        // Never asks for more than is missing, so the bytes of a following frame stay in the
        // socket for the next read.
        const std::size_t want = std::min(sizeof chunk, count - bytes.size());
        const ssize_t got = recv(connection_, chunk, want, 0);
        if (got <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

Bytes FakeServer::readAvailable(int timeoutMs) {
    Bytes bytes;
    // The time-out starts again after each chunk: it measures silence, not the total time.
    while (connection_ >= 0 && waitReadable(connection_, timeoutMs)) {
        uint8_t chunk[65536];
        const ssize_t got = recv(connection_, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

void FakeServer::send(const Bytes& bytes) {
    std::size_t sent = 0;
    while (connection_ >= 0 && sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the test program.
        const ssize_t put =
            ::send(connection_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) return;
        sent += static_cast<std::size_t>(put);
    }
}

int FakeServer::release() {
    return connection_.exchange(-1);
}

void FakeServer::cut() {
    // The exchange takes the descriptor out before closing it, so a second cut finds -1 and cannot
    // close a number already reused.
    if (const int fd = connection_.exchange(-1); fd >= 0) close(fd);
}

bool FakeServer::seesEnd(int timeoutMs) {
    if (connection_ < 0) return true;
    // Data sent before the close is read and dropped, since the end shows only after it.
    while (waitReadable(connection_, timeoutMs)) {
        uint8_t chunk[4096];
        if (recv(connection_, chunk, sizeof chunk, 0) <= 0) return true;
    }
    return false;
}

void FakeServer::stopListening() {
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
}

// Accepted sockets inherit the size from the listener, so call this before the client connects.
void FakeServer::shrinkReceiveBuffer() {
    const int size = 4096;
    setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

}  // namespace network_test
