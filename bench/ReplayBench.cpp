// The match replay's core on long reports: reading a report of about 60 KB into its
// records, and joining a running match near its end, which runs every event played so far
// at once and should cost time linear in the events.
#include <benchmark/benchmark.h>

#include "MatchFixtures.h"
#include "ReportGenerator.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/match/ReplayEngine.h"
#include "game/match/ReplayRecords.h"
#include "game/match/ReportReader.h"

namespace {

using game::match::ReplayEngine;

// About 60 KB: the largest a battle report can carry.
const std::string& sixtyKilobytes() {
    static const std::string text = practice::generateLongReport(7, 99);
    return text;
}

void ReadReport(benchmark::State& state) {
    const std::string& text = sixtyKilobytes();
    for (auto _ : state) {
        auto report = game::match::ReportReader::read(text);
        benchmark::DoNotOptimize(report);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadReport)->Unit(benchmark::kMicrosecond);

// Reading, the records and the first period on the cards, up to the first attack shown.
void StartReplay(benchmark::State& state) {
    const std::string& text = sixtyKilobytes();
    for (auto _ : state) {
        auto replay = ReplayEngine::create(text, match_test::tables(), nullptr);
        replay->play();
        replay->close();
    }
    engine::Director::instance().scheduler().clear();
}
BENCHMARK(StartReplay)->Unit(benchmark::kMicrosecond);

// Joining two attacks before the end: everything before runs within one call.
void JoinNearTheEnd(benchmark::State& state) {
    const std::string text = practice::generateLongReport(7, static_cast<int>(state.range(0)));
    std::size_t events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto replay = ReplayEngine::create(text, match_test::tables(), nullptr);
        events = replay->report().eventCount();
        replay->joinAt(replay->getStartTime() +
                       static_cast<long long>(replay->report().attackCount()) - 2);
        state.ResumeTiming();
        replay->play();
        state.PauseTiming();
        replay->close();
        replay = nullptr;
        state.ResumeTiming();
    }
    state.SetComplexityN(static_cast<int64_t>(events));
    state.counters["events"] = static_cast<double>(events);
    engine::Director::instance().scheduler().clear();
}
BENCHMARK(JoinNearTheEnd)
    ->RangeMultiplier(2)
    ->Range(25, 1600)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::setLogSink([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
