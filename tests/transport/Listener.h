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

// A port where nothing listens.
int freePort();

}  // namespace transport_test
