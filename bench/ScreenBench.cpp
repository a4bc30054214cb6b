// Every window of the game opened at the hub, headless, as a player's tap opens it: the
// process's resident memory at the hub before and after opening and closing every window
// once; then, with the pictures cached, the time from creating a window to its first frame
// before rasterising, as the slowest and the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CountingBackend.h"
#include "HubSession.h"
#include "engine/scene/Director.h"
#include "ui/page/Panel.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The login's and the hub's own layouts are on screen already or lead away from the hub.
bool openedOnTheWayIn(const fs::path& layout) {
    const auto folder = layout.lexically_relative(TIPOFF_ASSETS).begin()->string();
    return folder == "login" || folder == "hub" || folder == "layouts";
}

// The court opens with a match report only; its page is measured by the court's benchmark.
const std::set<std::string> kNotAWindowAlone = {"match_stadium"};

std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(TIPOFF_ASSETS))
        if (entry.path().extension() == ".xml" &&
            entry.path().parent_path().filename() == "layouts" && !openedOnTheWayIn(entry.path()) &&
            !kNotAWindowAlone.count(entry.path().stem().string()))
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Milliseconds from creating the window to its first frame; negative when the layout is no
// window (a card or a list row). The window is closed again and its answers let in.
double openAndClose(bench::HubSession& session, const std::string& name) {
    auto& director = engine::Director::instance();
    const auto begin = Clock::now();
    engine::Ref<ui::Panel> window = ui::Panel::create(name);
    if (!window || !window->getPage()) return -1;
    window->show();
    director.markChanged();
    director.stepFrame();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    window->close(false);
    session.play(0.2);
    return ms;
}

std::unique_ptr<bench::HubSession> session;
std::vector<std::string> windows;  // the layouts that open as windows, found by the first pass

// The game's own budgets: what opening and closing every window once leaves behind.
void memoryAfterEveryWindow(benchmark::State& state) {
    if (!session || !session->reachedHub) return state.SkipWithError("the hub was not reached");
    auto& director = engine::Director::instance();
    double hubKb = 0, afterKb = 0;
    for (auto _ : state) {
        hubKb = bench::residentKilobytes();
        const double hubPictures = static_cast<double>(director.textureCache().bytes());
        windows.clear();
        for (const std::string& name : layoutNames())
            if (openAndClose(*session, name) >= 0) windows.push_back(name);
        session->play(2);  // the caches are trimmed every second
        afterKb = bench::residentKilobytes();
        state.counters["pictures_hub_MB"] = hubPictures / 1048576;
        state.counters["pictures_after_MB"] =
            static_cast<double>(director.textureCache().bytes()) / 1048576;
    }
    state.counters["windows"] = static_cast<double>(windows.size());
    state.counters["hub_MB"] = hubKb / 1024;
    state.counters["after_all_MB"] = afterKb / 1024;
    state.counters["growth_MB"] = (afterKb - hubKb) / 1024;
}

// Pictures kept (a pass opens every window first), nothing rasterised: the time from
// creating a window to its first frame, the median of five openings each.
void openEveryWindow(benchmark::State& state) {
    if (!session || !session->reachedHub || windows.empty())
        return state.SkipWithError("the hub or its windows were not reached");
    auto& director = engine::Director::instance();
    engine::RenderBackend* surface = director.backend();
    director.textureCache().setBudget(std::size_t{1} << 30);
    for (const std::string& name : windows) openAndClose(*session, name);
    bench::DrawlessBackend drawless(*surface);
    director.setBackend(&drawless);
    constexpr int kRounds = 5;
    std::vector<std::pair<double, std::string>> medians;
    for (auto _ : state) {
        medians.clear();
        for (const std::string& name : windows) {
            std::vector<double> times;
            for (int round = 0; round < kRounds; ++round)
                times.push_back(openAndClose(*session, name));
            std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
            medians.emplace_back(times[kRounds / 2], name);
        }
    }
    director.setBackend(surface);
    std::sort(medians.begin(), medians.end());
    state.counters["windows"] = static_cast<double>(medians.size());
    state.counters["median_ms"] = medians[medians.size() / 2].first;
    state.counters["slowest_ms"] = medians.back().first;
    state.SetLabel("slowest: " + medians.back().second);
    std::printf("the slowest windows:");
    for (std::size_t i = medians.size() > 5 ? medians.size() - 5 : 0; i < medians.size(); ++i)
        std::printf(" %s %.2f ms;", medians[i].second.c_str(), medians[i].first);
    std::printf("\n");
}

}  // namespace

// In this order: the memory is measured on the hub as the login left it.
BENCHMARK(memoryAfterEveryWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openEveryWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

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
