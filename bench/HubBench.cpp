// The client at the hub, headless: logged in on the practice server in this process the way
// a player gets there (the journeys' fixture drives it), then the process's resident memory
// and the cost of one hub frame before rasterising; then the same frame rasterised, at the
// hub and with the activity hub open over it, each with the share of idle frames that the
// screen's own motion makes it draw: a frame's cost times that share is what the screen
// costs while it stands still.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "CountingBackend.h"
#include "HubSession.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSun.h"
#include "game/hub/MainPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace {

// Made by main and ended there, before the program's statics that the server's thread and
// the game read are gone.
std::unique_ptr<bench::HubSession> session;

bench::HubSession* hubSession() {
    if (session && !session->reachedHub) session.reset();
    return session.get();
}

void residentMemoryAtHub(benchmark::State& state) {
    if (!hubSession()) return state.SkipWithError("the hub was not reached");
    double kilobytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(kilobytes = bench::residentKilobytes());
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

// Of a second of frames nobody touches, the share the scene draws because it moves.
double redrawnShare() {
    auto& director = engine::Director::instance();
    engine::RenderBackend* surface = director.backend();
    bench::CountingBackend counting;
    director.setBackend(&counting);
    constexpr int kFrames = 60;
    int drawn = 0;
    for (int i = 0; i < kFrames; ++i) {
        const auto before = counting.stats().quadsDrawn;
        director.stepFrame();
        drawn += counting.stats().quadsDrawn != before;
    }
    director.setBackend(surface);
    return static_cast<double>(drawn) / kFrames;
}

// The sparks of every light on the screen.
double sparks(const engine::Node& node) {
    double count = 0;
    if (const auto* sun = dynamic_cast<const engine::ParticleSun*>(&node))
        count += static_cast<double>(sun->particleCount());
    for (const auto& child : node.children()) count += sparks(*child);
    return count;
}

void frameOnSurface(benchmark::State& state) {
    auto& director = engine::Director::instance();
    state.counters["redrawn share"] = redrawnShare();
    if (const engine::Node* scene = director.runningScene())
        state.counters["sparks"] = sparks(*scene);
    for (auto _ : state) {
        director.markChanged();
        director.stepFrame();
    }
}

// For comparison: the same frame rasterised on the headless pixel surface.
void hubFrameOnSurface(benchmark::State& state) {
    if (!hubSession()) return state.SkipWithError("the hub was not reached");
    frameOnSurface(state);
}

// What the hub opened by itself on top of it (the day's sign-in) goes first.
bool closeWindowsOverTheHub() {
    const engine::Node* root = ui::ScreenHost::current().rootLayer();
    if (!root) return false;
    const auto open = root->children();
    for (const auto& node : open)
        if (auto* window = dynamic_cast<ui::Panel*>(node.get());
            window && !dynamic_cast<game::MainPanel*>(window->getPage()))
            window->close(false);
    session->play(0.5);
    return true;
}

// The activity hub as its dock button opens it, its highlighted tiles shining.
void activityHubFrameOnSurface(benchmark::State& state) {
    if (!hubSession()) return state.SkipWithError("the hub was not reached");
    static const bool opened = closeWindowsOverTheHub() &&
                               session->tap(session->named("act", session->named("dock"))) &&
                               (session->play(3), true);
    if (const char* shot = std::getenv("TIPOFF_BENCH_SHOT"))
        session->send(std::string("shot ") + shot);
    if (!opened) return state.SkipWithError("the activity hub did not open");
    frameOnSurface(state);
}

}  // namespace

BENCHMARK(residentMemoryAtHub)->Iterations(1);
BENCHMARK(hubFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(hubFrameOnSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(activityHubFrameOnSurface)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    session = std::make_unique<bench::HubSession>();
    session->reachHub();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
