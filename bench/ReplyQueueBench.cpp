// 100,000 frames over loopback: from the server's socket through the client's network
// thread, the reply switch and the reply queue to a listener, against a bare recv loop
// that reads the same bytes. Both check that nothing is lost or reordered.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "network/AcModuleManager.h"
#include "network/ConnectorProxy.h"
#include "network/FakeServer.h"

namespace {

using network_test::Bytes;
constexpr int kFrames = 100000;
constexpr uint16_t kNotify = 0x0302;  // push { int32 type, showWay, infoId; string msg; }

// Frame i carries i as its infoId.
Bytes frames() {
    Bytes stream;
    for (int32_t i = 0; i < kFrames; ++i) {
        Bytes body(14, 0);
        for (int b = 0; b < 4; ++b) body[8 + b] = static_cast<uint8_t>(i >> (8 * b));
        const Bytes frame = network_test::frameBytes(kNotify, 0, body);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

struct InOrder : ProtocolCallback {
    int Callback(int, engine::Dictionary* dictionary, int) override {
        if (dictionary->intValue("infoId") != received) broken = true;
        ++received;
        return 0;
    }
    int received = 0;
    bool broken = false;
};

void FramesToTheReplyQueue(benchmark::State& state) {
    engine::setLogSink([](std::string_view) {});
    static network_test::FakeServer server;
    AcModuleManager* module = AcModuleManager::InstancePtr();
    module->Init();
    module->GetConnector()->SetHost("127.0.0.1");
    module->GetConnector()->SetPort(server.port());
    AcConnector::SetConnectWait([] { server.accept(); });
    if (module->GetConnector()->Run() != 0) return state.SkipWithError("no connection");
    InOrder listener;
    ConnectorProxy* proxy = ConnectorProxy::Instance();
    proxy->PushCommand(&listener, kNotify, kNotify);
    const Bytes stream = frames();

    for (auto _ : state) {
        listener.received = 0;
        std::thread sender([&] { server.send(stream); });
        // One reply per call, as the frames would go, without waiting for the frame clock.
        while (listener.received < kFrames) proxy->DispatchCommand(0);
        sender.join();
    }
    if (listener.broken) state.SkipWithError("a frame was lost or reordered");
    state.counters["frames/s"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate);
    proxy->EraseCommand(&listener);
}

// The same bytes over a loopback TCP connection into a plain recv loop, compared as
// they come.
void BareRecvLoop(benchmark::State& state) {
    network_test::FakeServer server;
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        !server.accept()) {
        return state.SkipWithError("no connection");
    }
    const Bytes stream = frames();
    std::vector<uint8_t> buffer(65536);
    for (auto _ : state) {
        std::thread sender([&] { server.send(stream); });
        std::size_t received = 0;
        while (received < stream.size()) {
            const ssize_t got = recv(client, buffer.data(), buffer.size(), 0);
            if (got <= 0) break;
            if (std::memcmp(buffer.data(), stream.data() + received, static_cast<std::size_t>(got)))
                state.SkipWithError("bytes were lost or reordered");
            received += static_cast<std::size_t>(got);
        }
        sender.join();
    }
    state.counters["frames/s"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate);
    close(client);
}

BENCHMARK(FramesToTheReplyQueue)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareRecvLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
