// The match court on long reports: a report of about 60 KB from its arrival to its first
// frame on screen with the pictures already cached (goal: under 30 ms), one frame of a
// running replay before rasterising (goal: under 1 ms), and joining a running match near
// its end on the court, which should cost time linear in the events.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CountingBackend.h"
#include "ReportGenerator.h"
#include "engine/core/Log.h"
#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "game/data/GameTables.h"
#include "game/match/views/MatchReportPlayer.h"
#include "game/shell/GameLoaders.h"
#include "game/shell/SearchPaths.h"
#include "ui/page/ScreenHost.h"

namespace {

using game::match::MatchReportPlayer;

class BenchHost final : public ui::ScreenHost {
  public:
    engine::Node* rootLayer() override { return root; }
    engine::Node* root = nullptr;
};

// The built resource tree, the game's layout classes and tables, and a scene drawn by the
// given backend.
class Court {
  public:
    explicit Court(engine::RenderBackend& backend) {
        auto& director = engine::Director::instance();
        director.textureCache().removeAll();
        director.textCache().clear();
        director.textureCache().setPictureScale(engine::readPictureScale(TIPOFF_RESOURCE_DIR));
        director.setBackend(&backend);
        director.setSurfaceSize(960, 640);
        scene_ = engine::Scene::create();
        director.runWithScene(scene_);
        engine::ResourceLocator::shared().setRoot(TIPOFF_RESOURCE_DIR);
        game::addResourceSearchPaths();
        engine::setResourceFinder(
            [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
        host_.root = scene_;
        ui::ScreenHost::install(&host_);
        game::registerGameLoaders();
        static const bool loaded = (game::loadJsonData(), true);
        (void)loaded;
    }
    ~Court() {
        scene_->removeAllChildren();
        frame();
        ui::ScreenHost::install(nullptr);
        engine::Director::instance().setBackend(nullptr);
        engine::setResourceFinder(nullptr);
    }

    bool show(const std::string& text, int64_t serverTime = 0) {
        return MatchReportPlayer::showReport(text, serverTime, scene_);
    }
    // The match ends and the result page it opened goes too.
    void end() {
        if (auto* player = MatchReportPlayer::curMatchReportPlayer()) player->stopPlay();
        scene_->removeAllChildren();
        frame();
    }
    static void frame() { engine::Director::instance().stepFrame(); }

  private:
    BenchHost host_;
    engine::Ref<engine::Scene> scene_;
};

const std::string& sixtyKilobytes() {
    static const std::string text = practice::generateLongReport(7, 99);
    return text;
}

void ReportOnScreen(benchmark::State& state) {
    auto backend = engine::SdlBackend::createHeadless(960, 640);
    Court court(*backend);
    court.show(sixtyKilobytes());  // caches the pictures and texts
    court.frame();
    court.end();
    for (auto _ : state) {
        if (!court.show(sixtyKilobytes())) state.SkipWithError("the report was refused");
        court.frame();
        state.PauseTiming();
        court.end();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(sixtyKilobytes().size());
}
BENCHMARK(ReportOnScreen)->Unit(benchmark::kMillisecond);

// Frames of a replay at double speed, attacks, cards, formation and animations included.
void ReplayFrame(benchmark::State& state) {
    bench::CountingBackend backend;
    Court court(backend);
    court.show(sixtyKilobytes());
    MatchReportPlayer::curMatchReportPlayer()->setStepSpeed(0.5f);
    for (auto _ : state) {
        court.frame();
        if (!MatchReportPlayer::curMatchReportPlayer()) {
            state.PauseTiming();
            court.show(sixtyKilobytes());
            state.ResumeTiming();
        }
    }
    court.end();
}
BENCHMARK(ReplayFrame)->Unit(benchmark::kMicrosecond);

// Joining two attacks before the end: the court is built and everything before runs at once,
// with the pictures cached by a first showing.
void JoinNearTheEndOnTheCourt(benchmark::State& state) {
    auto backend = engine::SdlBackend::createHeadless(960, 640);
    Court court(*backend);
    const std::string text = practice::generateLongReport(7, static_cast<int>(state.range(0)));
    court.show(text);
    auto& replay = MatchReportPlayer::curMatchReportPlayer()->replay();
    const auto events = replay.report().eventCount();
    const auto join =
        replay.getStartTime() + static_cast<int64_t>(replay.report().attackCount()) - 2;
    court.end();
    for (auto _ : state) {
        court.show(text, join);
        state.PauseTiming();
        court.end();
        state.ResumeTiming();
    }
    state.SetComplexityN(static_cast<int64_t>(events));
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(JoinNearTheEndOnTheCourt)
    ->RangeMultiplier(2)
    ->Range(25, 800)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::setLogSink([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
