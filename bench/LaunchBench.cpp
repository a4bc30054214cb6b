// From the host's start to the first drawn frame: the desktop host on its pixel surface runs
// the game's launch (the logo scene, the main scene built behind it, the network module) and
// draws one frame. Each launch starts cold: the host's end forgets the cached pictures.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/io/HostBridge.h"
#include "game/shell/GameApplication.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopHostBridge.h"
#include "network/AcModuleManager.h"
#include "support/TempDir.h"

namespace {

// The network thread is one per process: the first launch starts it, the later ones find it.
int startNetworkOnce() {
    static const int started = AcModuleManager::InstancePtr()->Init();
    return started;
}

host::HostSettings headlessSettings(const std::string& dataDir) {
    host::HostSettings settings;
    settings.headless = true;
    settings.resources = TIPOFF_RESOURCE_DIR;
    settings.dataDir = dataDir;
    return settings;
}

void launchToFirstFrame(benchmark::State& state) {
    support::TempDir data;
    engine::installHostBridge(std::make_unique<host::DesktopHostBridge>("10001"));
    for (auto _ : state) {
        auto game = std::make_unique<game::GameApplication>(
            game::GameApplication::defaultMainScene(), startNetworkOnce);
        auto desktop = std::make_unique<host::DesktopHost>();
        std::string error;
        if (!desktop->start(headlessSettings(data.path()), game.get(), error))
            return state.SkipWithError(error.c_str());
        desktop->step();
        state.PauseTiming();
        desktop.reset();
        game.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(launchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
