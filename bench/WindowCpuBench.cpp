// What a window costs while the player looks at it, in a real window on a display of the
// benchmark's own (Xvfb): the client logged in on the practice server in this process, a
// window opened as a player's tap opens it, then the desktop host's loop in real time, a
// frame every 1/60 s, for some seconds with no input. The process's CPU time over that
// span, as a share of one core, and the frames drawn a second; each window against the hub.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "HubSession.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderBackend.h"
#include "game/hub/MainPanel.h"
#include "game/match/views/MatchScene.h"
#include "host/desktop/DesktopHost.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "support/TextDictionary.h"
#include "support/VirtualDisplay.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStandSeconds = 8;

std::unique_ptr<support::VirtualDisplay> display;
std::unique_ptr<bench::HubSession> session;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Whether the window draws through the display's software rasteriser.
bool softwareGl() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("swrast_dri") != std::string::npos) return true;
    return false;
}

// The host's own loop for that long at most, or until `done` holds: events, the director's
// frame, the wait to the next. Calls `frameDone` after each frame; gives the wall time.
double runInRealTime(double seconds, const std::function<bool()>& done = nullptr,
                     const std::function<void()>& frameDone = nullptr) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<float>(engine::Director::kFrameInterval));
    const auto begin = Clock::now();
    auto next = begin;
    while (Clock::now() - begin < std::chrono::duration<double>(seconds) && !(done && done())) {
        session->desktop().step();
        if (frameDone) frameDone();
        next += frame;
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Stands in front of the window in real time for some seconds and counts what it cost.
void standInRealTime(benchmark::State& state) {
    auto& director = engine::Director::instance();
    const engine::RenderBackend* backend = director.backend();
    // What opening started has settled, answers included: they come in real time.
    runInRealTime(1);
    const uint64_t repaintedBefore = backend->stats().pixelsRepainted;
    const uint64_t presentedBefore = backend->stats().pixelsPresented;
    unsigned shown = 0;
    const double cpuBefore = cpuSeconds();
    unsigned quads = backend->stats().quadsDrawn;
    const double wall = runInRealTime(kStandSeconds, nullptr, [&] {
        const unsigned drawn = backend->stats().quadsDrawn;
        shown += drawn != quads;
        quads = drawn;
    });
    state.counters["cpu_%"] = 100 * (cpuSeconds() - cpuBefore) / wall;
    state.counters["frames/s"] = shown / wall;
    const engine::Size size = director.surfaceSize();
    state.counters["repainted_%"] =
        shown ? 100.0 * static_cast<double>(backend->stats().pixelsRepainted - repaintedBefore) /
                    (shown * size.width * size.height)
              : 0;
    state.counters["presented_%"] =
        shown ? 100.0 * static_cast<double>(backend->stats().pixelsPresented - presentedBefore) /
                    (shown * size.width * size.height)
              : 0;
    state.SetLabel(softwareGl() ? "GL, software rasteriser" : "");
}

// The windows the hub opened by itself on top of it (the day's sign-in) close.
void closeWindowsOverTheHub() {
    const auto open = ui::ScreenHost::current().rootLayer()->children();
    for (const auto& node : open)
        if (auto* window = dynamic_cast<ui::Panel*>(node.get());
            window && !dynamic_cast<game::MainPanel*>(window->getPage()))
            window->close(false);
    session->play(0.5);
}

// Opens the window, stands in front of it, closes it again and lets the hub settle.
void standAt(benchmark::State& state, const std::function<bool()>& open) {
    if (!session || !session->reachedHub) return state.SkipWithError("the hub was not reached");
    for (auto _ : state) {
        if (!open()) return state.SkipWithError("the window did not open");
        session->play(2);
        standInRealTime(state);
        closeWindowsOverTheHub();
    }
}

engine::Node* dockButton(const char* name) {
    return session->named(name, session->named("dock"));
}

void hub(benchmark::State& state) {
    standAt(state, [] { return true; });
}
void activityHub(benchmark::State& state) {
    standAt(state, [] { return session->tap(dockButton("act")); });
}
void market(benchmark::State& state) {
    standAt(state, [] { return session->tap(dockButton("market")); });
}
void lineUp(benchmark::State& state) {
    standAt(state, [] { return session->tap(dockButton("formation")); });
}
void arena(benchmark::State& state) {
    standAt(state, [] { return session->tap(session->named("arena")); });
}
// The day's sign-in, as it comes up by itself over the hub after logging in.
void signIn(benchmark::State& state) {
    standAt(state, [] { return session->window("activity_signin") != nullptr; });
}

// A match report as a page asks for one, playing on the court; the court is left by its
// 退出 afterwards.
void court(benchmark::State& state) {
    if (!session || !session->reachedHub) return state.SkipWithError("the hub was not reached");
    auto* const hub = game::MainPanel::curMainPanel();
    ConnectorProxy::Instance()->SendCommand(
        hub, msg::BattleReport,
        support::textDictionary({{"reportType", "1"}, {"fresh", "0"}, {"reportName", "arena-1-2"}}),
        msg::BattleReport);
    runInRealTime(10, [] { return game::match::MatchScene::curMatchScene() != nullptr; });
    if (!game::match::MatchScene::curMatchScene())
        return state.SkipWithError("the match did not start");
    for (auto _ : state) {
        session->play(3);  // the match under way
        standInRealTime(state);
    }
    session->tap("退出");
}

}  // namespace

BENCHMARK(signIn)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(hub)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(activityHub)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(market)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(lineUp)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(arena)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(court)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    display = std::make_unique<support::VirtualDisplay>();
    if (!display->start()) {
        std::fprintf(stderr, "bench_window_cpu: needs Xvfb (package xvfb)\n");
        return 1;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    session = std::make_unique<bench::HubSession>();
    bench::HubSession::Start how;
    how.window = true;
    session->reachHub(how);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    display.reset();
    return 0;
}
