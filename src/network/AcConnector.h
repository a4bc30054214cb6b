// The client end of the one connection to the game server: resolves the host, opens the
// non-blocking connection on the event loop, and closes it. Its two handlers run on the
// network thread: one hands each received frame to the reply side, the other records
// that the connection is gone and, unless the user closed it, asks for a reconnect.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "network/AcEvent.h"

class AcConnector : public AcEvent {
  public:
    AcConnector() = default;

    // Marks the close as the user's, then closes; nothing happens without a socket.
    void Close() override;
    // Connects to host and port: 0 when the socket is open and registered, -1 otherwise.
    int Run() override;

    const std::string& GetHost() const { return host_; }
    void SetHost(std::string host) { host_ = std::move(host); }
    const std::string& GetAddress() const { return address_; }
    int GetPort() const { return port_; }
    void SetPort(int port) { port_ = port; }
    const std::string& GetToken() const { return token_; }
    void SetToken(std::string token) { token_ = std::move(token); }

    // The wait after starting a connect, one second; tests replace it.
    using Wait = std::function<void()>;
    static void SetConnectWait(Wait wait);

    // The close handler's step for the socket with this descriptor: forgets it when it is
    // the connector's, and answers true when that loss was not the user's doing.
    bool SocketClosed(int socketFd);

  private:
    bool resolve(const std::string& host);
    void recordSocket(int socketFd);

    std::string host_;
    std::string address_;
    int port_ = 0;
    // The descriptor that the user closed, 0 when none: the mark belongs to one socket, so
    // a close that comes late, or never, cannot hide the loss of a later one.
    std::atomic<int> userClose_{0};
    std::string token_;
};

int client_recv(ac_socket* socket, ac_package_head* head, ac_buffer* body);
void client_close(ac_socket* socket);
// The text without its leading and trailing blanks (code 32 only).
std::string trim(const std::string& text);
