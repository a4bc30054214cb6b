// The far end of the client's connection in the network tests: a listening socket on
// 127.0.0.1 and the one accepted connection, driven by the test with plain blocking calls
// that give up after a time-out.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace network_test {

using Bytes = std::vector<uint8_t>;

// The wire form of a frame whose head announces the body's size.
Bytes frameBytes(uint16_t msgId, uint16_t result, const Bytes& body = {});
// A 16-bit length and the text's bytes, as the protocol writes a string.
Bytes stringField(const std::string& text);
Bytes operator+(Bytes first, const Bytes& second);
// The local port of a connected socket; 0 when it has none.
int localPort(int fd);

class FakeServer {
  public:
    FakeServer();
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int port() const { return port_; }
    // The waits are long so that a slow build on a busy machine still passes; a test that
    // passes never sits them out.
    static constexpr int kPatienceMs = 30000;

    // Takes the next connection (closing the previous one): false when none comes. With a
    // port, only the connection from that local port of the client is taken: the port is the
    // machine's, and another program's connect may reach it too (a probe of a port it thought
    // closed); such a stranger is closed and the wait goes on.
    bool accept(int timeoutMs = kPatienceMs, int fromPort = 0);
    // Up to count bytes, fewer when the time runs out or the client closes. A connection
    // still being taken (the client's network thread accepts it as it connects) is waited for.
    Bytes read(std::size_t count, int timeoutMs = kPatienceMs);
    // Whatever arrives within the time.
    Bytes readAvailable(int timeoutMs = 50);
    void send(const Bytes& bytes);
    // Hands the connection to the caller, who closes it; the server has none then.
    int release();
    // Closes the connection, as a server that goes away.
    void cut();
    // True when the client has closed its end.
    bool seesEnd(int timeoutMs = kPatienceMs);
    // Refuses every further connect.
    void stopListening();
    bool listening() const { return listener_ >= 0; }
    bool connected() const { return connection_ >= 0; }
    // A small receive buffer, so that the client's writes come out partial.
    void shrinkReceiveBuffer();

  private:
    int listener_ = -1;
    // Set by the client's network thread as well, where its connect takes the connection.
    std::atomic<int> connection_ = -1;
    int port_ = 0;
};

}  // namespace network_test
