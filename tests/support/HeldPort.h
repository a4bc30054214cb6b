// A loopback port of the system's choice, kept for this process while the object lives, for
// a test that starts a server on the same port more than once. Its socket is bound with
// SO_REUSEADDR and never listens: the system gives the number to no other socket meanwhile
// (neither to a bind at a free port nor to the near end of an outgoing connection), while a
// listener that binds with SO_REUSEADDR too, as the servers under test do, may still take it,
// give it up and take it again.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace support {

class HeldPort {
  public:
    HeldPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (fd_ < 0 || ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
            ::bind(fd_, raw, size) != 0 || ::getsockname(fd_, raw, &size) != 0) {
            if (fd_ >= 0) ::close(fd_);
            throw std::runtime_error("no loopback port to hold");
        }
        port_ = ntohs(address.sin_port);
    }
    ~HeldPort() { ::close(fd_); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    uint16_t port() const { return port_; }

  private:
    int fd_;
    uint16_t port_ = 0;
};

}  // namespace support
