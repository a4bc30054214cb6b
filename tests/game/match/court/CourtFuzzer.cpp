// libFuzzer: any bytes as a match report shown on the court, on the whole client's views and
// the built resource tree: the court, the cards and bars, the commentary and, at the end,
// the result pages. The first byte chooses how it is joined (from the start, late, or at a
// server time far off either way); the rest is the report.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "game/data/GameTables.h"
#include "game/match/views/MatchReportPlayer.h"
#include "game/match/views/MatchScene.h"
#include "game/shell/GameLoaders.h"
#include "game/shell/SearchPaths.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

class Host : public ui::ScreenHost {
  public:
    engine::Node* rootLayer() override { return root; }
    engine::Node* root = nullptr;
};

struct Stage {
    Stage() {
        auto& director = engine::Director::instance();
        director.textureCache().setPictureScale(engine::readPictureScale(TIPOFF_RESOURCE_DIR));
        backend = engine::SdlBackend::createHeadless(960, 640);
        check(backend != nullptr);
        director.setBackend(backend.get());
        director.setSurfaceSize(960, 640);
        scene = engine::Scene::create();
        director.runWithScene(scene);
        director.stepFrame();
        engine::ResourceLocator::shared().setRoot(TIPOFF_RESOURCE_DIR);
        game::addResourceSearchPaths();
        engine::setResourceFinder(
            [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
        host.root = scene;
        ui::ScreenHost::install(&host);
        game::registerGameLoaders();
        game::loadJsonData();
    }
    std::unique_ptr<engine::SdlBackend> backend;
    engine::Ref<engine::Scene> scene;
    Host host;
};

void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::instance().stepFrame();
}

constexpr int64_t kServerTimes[] = {0, -1, std::numeric_limits<int64_t>::max(),
                                    std::numeric_limits<int64_t>::min(), 1'798'034'400};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto silence = engine::setLogSink([](std::string_view) {});
    // Made once and never destroyed: the scene must not outlive the engine's own statics.
    static Stage& stage = *new Stage;
    if (size == 0) return 0;
    // The last input's replay is gone, court and all: else no report would show again.
    check(game::match::MatchReportPlayer::curMatchReportPlayer() == nullptr);
    check(game::match::MatchScene::curMatchScene() == nullptr);
    engine::AutoreleasePool pool;
    const std::string_view report(reinterpret_cast<const char*>(data + 1), size - 1);
    const int64_t serverTime = kServerTimes[data[0] % std::size(kServerTimes)];
    using game::match::MatchReportPlayer;
    if (MatchReportPlayer::showReport(report, serverTime, stage.scene)) {
        MatchReportPlayer* player = MatchReportPlayer::curMatchReportPlayer();
        check(player != nullptr);
        // Without waits one attack takes a frame: a few of them shown, then the rest at once.
        player->setStepSpeed(0);
        frames(8);
        if ((player = MatchReportPlayer::curMatchReportPlayer())) player->setPlayLock(true);
        frames(4);
    }
    // Whatever is open goes, the result pages with the court, as a player's close does.
    std::vector<engine::Ref<engine::Node>> shown(stage.scene->children().begin(),
                                                 stage.scene->children().end());
    for (const auto& node : shown)
        if (auto* window = dynamic_cast<ui::Panel*>(node.get())) window->close(false);
    frames(2);
    if (MatchReportPlayer* player = MatchReportPlayer::curMatchReportPlayer()) player->close();
    stage.scene->removeAllChildren();
    frames(2);
    return 0;
}
