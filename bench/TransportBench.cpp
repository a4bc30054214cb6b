// Frames a second through the event loop's frame reader over loopback, beside a bare recv
// loop that reads the same bytes and only splits them into frames.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "transport/Listener.h"
#include "transport/ac_event.h"
#include "transport/ac_net.h"

namespace {

// More than 16 bits can count, so the ids in the frame heads wrap: frame 65536 carries id 0 again.
constexpr int kFrames = 100000;
// Has to fit in one byte, since frameStream writes it as the first head byte with a zero after it.
constexpr int kBodySize = 32;

// Each frame is a six-byte head and its body, low bytes first. Frame 300 has the id bytes 44 and 1
// and a body filled with 44; the whole stream is 100,000 * 38 = 3,800,000 bytes.
std::vector<uint8_t> frameStream() {
    std::vector<uint8_t> stream;
    for (int n = 0; n < kFrames; ++n) {
        const uint8_t head[] = {kBodySize, 0, static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                                0,         0};
        stream.insert(stream.end(), head, head + sizeof head);
        stream.insert(stream.end(), kBodySize, static_cast<uint8_t>(n));
    }
    return stream;
}

// Besides counting, this gives countFrame the id it expects next, so it has to start from 0 with
// each new connection.
int received = 0;
int outOfOrder = 0;

int countFrame(ac_socket*, ac_package_head* head, ac_buffer*) {
    // The cast wraps the count just as the ids wrap. A lost frame leaves the count behind, so the
    // frames after it mismatch as well.
    if (head->msg_id != static_cast<uint16_t>(received)) ++outOfOrder;
    ++received;
    return 0;
}

void sendAll(int peer, const std::vector<uint8_t>& stream) {
    net_sendn(peer, stream.data(), static_cast<int>(stream.size()));
}

void FramesThroughTheLoop(benchmark::State& state) {
    const std::vector<uint8_t> stream = frameStream();
    const transport_test::Listener listener;
    ac_event* loop = event_create(64);
    for (auto _ : state) {
        received = outOfOrder = 0;
        ac_socket* socket =
            socket_connecter_create(loop, "127.0.0.1", listener.port, countFrame, nullptr);
        const int peer = listener.accept();
        // Sending runs on its own thread so that this one can drain the socket meanwhile; a send
        // that fills the socket buffers would otherwise wait for a reader that never comes. The
        // stream is passed by reference and outlives the thread, which is joined below.
        std::thread writer(sendAll, peer, std::cref(stream));
        while (received < kFrames) event_run(loop, 10);
        writer.join();
        socket_close(socket);
        event_run(loop, 10);
        close(peer);
    }
    event_close(loop);
    if (outOfOrder != 0) state.SkipWithError("frames out of order");
    state.SetItemsProcessed(state.iterations() * kFrames);
}

// Reads the stream with plain recv calls and counts its frames.
int countFrames(int fd) {
    std::vector<uint8_t> chunk(1 << 16);
    size_t pending = 0;
    int frames = 0;
    // The frame count is tested before recv: the peer stays open until this returns, so one more
    // recv after the last frame would block.
    for (ssize_t got; frames < kFrames && (got = recv(fd, chunk.data(), chunk.size(), 0)) > 0;) {
        pending += static_cast<size_t>(got);
        // A chunk can end inside a frame, so the rest carries over: 100 bytes give 2 frames of 38
        // and leave 24 pending.
        frames += static_cast<int>(pending / (6 + kBodySize));
        pending %= 6 + kBodySize;
    }
    return frames;
}

void BareRecvLoop(benchmark::State& state) {
    const std::vector<uint8_t> stream = frameStream();
    const transport_test::Listener listener;
    for (auto _ : state) {
        const int ours = new_tcp_client("127.0.0.1", listener.port, nullptr, 1);
        const int peer = listener.accept();
        std::thread writer(sendAll, peer, std::cref(stream));
        if (countFrames(ours) != kFrames) state.SkipWithError("frames lost");
        writer.join();
        close(ours);
        close(peer);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

}  // namespace

// Wall time is used because part of the work, the sending, happens on a second thread.
BENCHMARK(FramesThroughTheLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareRecvLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
