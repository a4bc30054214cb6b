// The client at the hub, headless: logged in on the practice server in this process the way
// a player gets there (the journeys' fixture drives it), then the process's resident memory
// and the cost of one hub frame before rasterising.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "ClientJourney.h"
#include "CountingBackend.h"
#include "engine/scene/Director.h"
#include "game/hub/MainPanel.h"

namespace {

constexpr const char* kServer = "练习一区 星光球馆";

// The journeys' fixture outside a test run: its start and its taps, up to the hub.
class HubSession final : public journeys::ClientJourney {
  public:
    HubSession() { SetUp(); }
    ~HubSession() override { TearDown(); }

    bool reachHub() {
        if (!server) return false;
        server->addRole("qelmor10001", "老经理");
        start();
        if (!tap("选择服务器") || !tap(kServer)) return false;
        if (!until([&] { return shows(kServer); }) || !tap("开始游戏")) return false;
        if (!until([] { return game::MainPanel::curMainPanel() != nullptr; })) return false;
        play(3);  // the first start's toast has gone
        reachedHub = until([&] { return shows("386W"); });
        return reachedHub;
    }

    bool reachedHub = false;

  private:
    void TestBody() override {}
};

// Made by main and ended there, before the program's statics that the server's thread and
// the game read are gone.
std::unique_ptr<HubSession> session;

HubSession* hubSession() {
    if (session && !session->reachedHub) session.reset();
    return session.get();
}

// VmRSS from /proc/self/status, in kilobytes; 0 when it cannot be read.
double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

void residentMemoryAtHub(benchmark::State& state) {
    if (!hubSession()) return state.SkipWithError("the hub was not reached");
    double kilobytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(kilobytes = residentKilobytes());
    state.counters["VmRSS_MB"] = kilobytes / 1024;
}

// Every frame draws (the scene is marked changed), into a backend that only counts.
void hubFrame(benchmark::State& state) {
    if (!hubSession()) return state.SkipWithError("the hub was not reached");
    auto& director = engine::Director::instance();
    engine::RenderBackend* surface = director.backend();
    bench::CountingBackend counting;
    director.setBackend(&counting);
    for (auto _ : state) {
        director.markChanged();
        director.stepFrame();
    }
    state.counters["quads/frame"] =
        static_cast<double>(counting.stats().quadsDrawn) / static_cast<double>(state.iterations());
    director.setBackend(surface);
}

// For comparison: the same frame rasterised on the headless pixel surface.
void hubFrameOnSurface(benchmark::State& state) {
    if (!hubSession()) return state.SkipWithError("the hub was not reached");
    auto& director = engine::Director::instance();
    for (auto _ : state) {
        director.markChanged();
        director.stepFrame();
    }
}

}  // namespace

BENCHMARK(residentMemoryAtHub)->Iterations(1);
BENCHMARK(hubFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(hubFrameOnSurface)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    session = std::make_unique<HubSession>();
    session->reachHub();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
