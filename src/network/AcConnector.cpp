#include "network/AcConnector.h"

#include <arpa/inet.h>

#include <exception>
#include <thread>

#include "network/AcModuleManager.h"
#include "network/ConnectorProxy.h"
#include "network/NetLog.h"
#include "network/Traffic.h"
#include "transport/ac_log.h"
#include "transport/ac_net.h"

namespace {

AcConnector::Wait& connectWait() {
    static AcConnector::Wait wait = [] { std::this_thread::sleep_for(std::chrono::seconds(1)); };
    return wait;
}

bool isDottedAddress(const std::string& text) {
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool slotInUse(ac_socket* socket) {
    return __atomic_load_n(&socket->flags, __ATOMIC_SEQ_CST) != 0;
}

}  // namespace

void AcConnector::SetConnectWait(Wait wait) {
    connectWait() = std::move(wait);
}

void AcConnector::Close() {
    const int descriptor = fd();
    if (descriptor <= 0) return;
    userClose_ = descriptor;  // first: the close handler may run at once
    if (!closeSocket(descriptor)) {
        // The socket was gone before the mark was set: its close handler has run and will
        // not take the mark back, so it must not stay for a later socket.
        int mark = descriptor;
        userClose_.compare_exchange_strong(mark, 0);
    }
}

int AcConnector::Run() {
    if (!IsRunning()) return -1;
    if (!resolve(trim(host_))) {
        NET_ERROR("Run", "url convert ip failed.");
        return -1;
    }
    ac_socket* socket =
        socket_connecter_create(_event, address_.c_str(), port_, client_recv, client_close);
    if (socket == nullptr) return -1;
    recordSocket(socket_fd(socket));
    if (!slotInUse(socket) && SocketClosed(socket_fd(socket))) {
        // The connect failed before the descriptor was recorded, so the close handler did
        // not know the socket; its reconnect request is made here instead.
        ConnectorProxy::Instance()->SetReconnect(1);
    }
    connectWait()();
    return 0;
}

// A dotted address is used as it stands; anything else is looked up by name, and a host
// that is neither never reaches the connect.
bool AcConnector::resolve(const std::string& host) {
    if (isDottedAddress(host)) {
        address_ = host;
        return true;
    }
    char text[20] = {};
    if (net_host2ip(host.c_str(), text, sizeof text) < 0) return false;
    address_ = text;
    return true;
}

void AcConnector::recordSocket(int socketFd) {
    descriptor_ = socketFd;
}

bool AcConnector::SocketClosed(int socketFd) {
    int expected = socketFd;
    const bool userClosed = userClose_.compare_exchange_strong(expected, 0);
    expected = socketFd;
    const bool current = descriptor_.compare_exchange_strong(expected, 0);
    return current && !userClosed;
}

namespace {

int handleFrame(ac_socket* socket, ac_package_head* head, ac_buffer* body) {
    AcModuleManager* module = AcModuleManager::InstancePtr();
    const int socketFd = socket_fd(socket);
    const int connectorFd = module->GetConnector()->fd();
    if (socketFd != connectorFd) {
        NET_ERROR("client_recv", "fd error, skfd:%d, connectorfd:%d", socketFd, connectorFd);
        return -1;
    }
    return module->GetProtocolManager()->Extract(module->GetUser(), head, body);
}

}  // namespace

// Nothing may leave a handler: the transport calling it is C. A frame that cannot be
// handled drops the connection, and the process goes on; the line is written straight to
// standard error, since the log itself may be what failed.
int client_recv(ac_socket* socket, ac_package_head* head, ac_buffer* body) {
    int handled = -1;
    try {
        handled = handleFrame(socket, head, body);
    } catch (const std::exception& error) {
        AC_ERRORF("msg_id:0x%X dropped the connection: %s", head->msg_id, error.what());
    } catch (...) {
        AC_ERRORF("msg_id:0x%X dropped the connection", head->msg_id);
    }
    ++Traffic::framesReceived;
    return handled;
}

void client_close(ac_socket* socket) {
    try {
        if (AcModuleManager::InstancePtr()->GetConnector()->SocketClosed(socket_fd(socket))) {
            ConnectorProxy::Instance()->SetReconnect(1);
        }
    } catch (const std::exception& error) {
        AC_ERRORF("reconnect request lost: %s", error.what());
    } catch (...) {
        AC_ERROR("reconnect request lost");
    }
    ++Traffic::socketsClosed;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return text;
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
