// Feeds arbitrary bytes, in arbitrary slices, from a server over loopback through the
// client's frame reader, the reply switch and the connector proxy. Every frame before the
// first one that the switch must refuse (an unknown id, a body that does not decode)
// reaches the listener, in order and exactly once; a refused frame drops the connection.
// The input is a run of slices: a length byte, then that many bytes.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "network/AcModuleManager.h"
#include "network/ConnectorProxy.h"
#include "network/FakeServer.h"
#include "protocol/InboundMessages.h"
#include "protocol/MessageCatalogue.h"

namespace {

using network_test::Bytes;

struct Expected {
    std::vector<uint16_t> ids;  // the frames that reach the listener
    bool drops = false;
};

uint16_t le16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

bool accepted(uint16_t id, const uint8_t* body, uint16_t length) {
    ac_buffer* buffer = buffer_alloc(length);
    buffer_copy(buffer, body, length);
    const int answer = WithInboundMessage(
        id, [&](AcProtocol& reply) { return reply.DecodeBuffer(buffer) != 0 ? 0 : -1; });
    buffer_free(buffer);
    return answer == 0;
}

Expected parse(const Bytes& stream) {
    Expected expected;
    for (std::size_t at = 0; at + AC_PACKAGE_HEAD_SIZE <= stream.size();) {
        const uint16_t length = le16(&stream[at]);
        const uint16_t id = le16(&stream[at + 2]);
        if (length > AC_PACKAGE_RECV_BODY_MAX) return expected.drops = true, expected;
        const std::size_t body = at + AC_PACKAGE_HEAD_SIZE;
        if (body + length > stream.size()) break;
        if (!accepted(id, &stream[body], length)) return expected.drops = true, expected;
        expected.ids.push_back(id);
        at = body + length;
    }
    return expected;
}

struct Counter : ProtocolCallback {
    int Callback(int tag, engine::Dictionary*, int) override {
        seen.push_back(static_cast<uint16_t>(tag));
        return 0;
    }
    std::vector<uint16_t> seen;
};

struct Client {
    Client() {
        engine::setLogSink([](std::string_view) {});
        if (AcModuleManager::InstancePtr()->Init() != 0) abort();
        for (const auto& message : protocol::allMessages()) {
            if (message.kind == protocol::MessageKind::Reply ||
                message.kind == protocol::MessageKind::Push) {
                ConnectorProxy::Instance()->PushCommand(&counter, message.id, message.id);
            }
        }
        connector().SetHost("127.0.0.1");
        connector().SetPort(server.port());
        AcConnector::SetConnectWait([this] {
            server.accept(network_test::FakeServer::kPatienceMs,
                          network_test::localPort(connector().fd()));
        });
    }
    AcConnector& connector() { return *AcModuleManager::InstancePtr()->GetConnector(); }

    // Dispatches until the condition holds; false after a generous time.
    bool dispatchUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            ConnectorProxy::Instance()->DispatchCommand(1.f / 60);
            std::this_thread::yield();
        }
        return true;
    }

    bool waitForDrop() {
        for (int i = 0; i < 10000 && connector().fd() != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return connector().fd() == 0;
    }

    network_test::FakeServer server;
    Counter counter;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Client client;
    client.counter.seen.clear();
    if (client.connector().fd() == 0 && client.connector().Run() != 0) abort();

    Bytes stream;
    for (size_t at = 0; at < size;) {
        const size_t slice = std::min<size_t>(data[at], size - at - 1);
        const Bytes bytes(data + at + 1, data + at + 1 + slice);
        client.server.send(bytes);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
        at += 1 + slice;
    }
    const Expected expected = parse(stream);
    if (expected.drops) {
        // Queued replies wait for a connection: the drop comes first, then a new one.
        if (!client.waitForDrop() || client.connector().Run() != 0) abort();
    }
    if (!client.dispatchUntil([&] { return client.counter.seen.size() >= expected.ids.size(); }))
        abort();
    for (int i = 0; i < 3; ++i) ConnectorProxy::Instance()->DispatchCommand(1.f / 60);
    if (client.counter.seen != expected.ids) abort();
    // A frame left half-read must not run into the next input.
    client.connector().Close();
    client.server.cut();
    return 0;
}
