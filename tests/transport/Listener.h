// A plain listening socket on 127.0.0.1 at a port of the system's choice, the far end of
// the transport's loopback tests, fuzz target and benchmark.
#pragma once

namespace transport_test {

struct Listener {
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    // The next connection's descriptor, blocking.
    int accept() const;
    int fd = -1;
    int port = 0;
};

// A loopback port where nothing listens, for as long as it lives: its socket is bound and
// never listens, so a connect to it is refused and no other socket on the machine (another
// test's server among them) is given the number meanwhile.
struct ClosedPort {
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int fd = -1;
    int port = 0;
};

}  // namespace transport_test
