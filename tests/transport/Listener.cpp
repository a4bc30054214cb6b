#include "transport/Listener.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace transport_test {

Listener::Listener() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (bind(fd, raw, size) != 0 || listen(fd, 8) != 0 || getsockname(fd, raw, &size) != 0)
        throw std::runtime_error("no loopback listener");
    // getsockname has replaced the zero port with the chosen one, in network byte order.
    port = ntohs(address.sin_port);
}

Listener::~Listener() {
    close(fd);
}

int Listener::accept() const {
    return ::accept(fd, nullptr, nullptr);
}

ClosedPort::ClosedPort() : fd(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (bind(fd, raw, size) != 0 || getsockname(fd, raw, &size) != 0)
        throw std::runtime_error("no loopback port");
    port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() {
    close(fd);
}

}  // namespace transport_test
