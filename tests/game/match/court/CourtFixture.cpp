/*
 * Builds a headless stage for each court test, takes it down again and gives the tests their
 * helpers. The director, log sink, resource finder, screen host and audio are shared by the whole
 * process, so start() points them at this fixture and TearDown() has to release them before the
 * fixture dies. In between, time moves only when a test steps frames through play(), which makes
 * every run repeatable in frames. The game tables are the one thing loaded once and kept for later
 * tests.
 */
#include "CourtFixture.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Audio.h"
#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "game/data/GameTables.h"
#include "game/match/result/MatchResultView.h"
#include "game/shell/GameLoaders.h"
#include "game/shell/SearchPaths.h"
#include "support/SceneSearch.h"
#include "support/Shots.h"
#include "ui/page/Panel.h"

namespace court_test {

namespace {

// The finder answers a name it cannot resolve with an empty string, not with an error.
void useBuiltResources() {
    engine::ResourceLocator::shared().setRoot(TIPOFF_RESOURCE_DIR);
    game::addResourceSearchPaths();
    engine::setResourceFinder(
        [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
}

// Notes the names of effects in the order they are asked for and ignores music, volume and
// stopping.
class RecordingAudio final : public engine::Audio {
  public:
    explicit RecordingAudio(std::vector<std::string>& played) : played_(played) {}
    int playEffect(std::string_view name, bool) override {
        played_.emplace_back(name);
        // One id serves for every effect, because the stop calls here do nothing with it.
        return 1;
    }
    void playMusic(std::string_view, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void stopEffect(int) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}

  protected:
    void applyMusicVolume(float) override {}
    void applyEffectsVolume(float) override {}

  private:
    std::vector<std::string>& played_;
};

}  // namespace

void CourtTest::installRecordingAudio(std::vector<std::string>& played) {
    engine::installAudio(std::make_unique<RecordingAudio>(played));
}

void CourtTest::start(int width, int height) {
    engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
    auto& director = engine::Director::instance();
    // The director outlives each test, so its caches may still hold pictures made for the previous
    // fixture's backend. They are emptied before a new backend is created.
    director.textureCache().removeAll();
    director.textCache().clear();
    director.textureCache().setPictureScale(engine::readPictureScale(TIPOFF_RESOURCE_DIR));
    backend = engine::SdlBackend::createHeadless(width, height);
    ASSERT_TRUE(backend);
    director.setBackend(backend.get());
    director.setSurfaceSize(width, height);
    scene = engine::Scene::create();
    director.runWithScene(scene);
    director.stepFrame();
    useBuiltResources();
    host.root = scene;
    ui::ScreenHost::install(&host);
    game::registerGameLoaders();
    // A static local is initialised once per process: the first test loads the tables and later
    // ones reuse them. The comma expression just turns the call into a value to store.
    static const bool tablesLoaded = (game::loadJsonData(), true);
    (void)tablesLoaded;
}

void CourtTest::TearDown() {
    if (HasFailure())
        for (const std::string& line : log) std::fprintf(stderr, "log: %s\n", line.c_str());
    // The views go first, and six frames run while backend, host and log sink are still in place,
    // so that whatever finishes in a later frame can do so.
    if (scene) scene->removeAllChildren();
    play(0.1);
    scene = nullptr;
    engine::Director::instance().setBackend(nullptr);
    engine::setResourceFinder(nullptr);
    ui::ScreenHost::install(nullptr);
    // The sink writes into this fixture's log through a captured this, so it must not stay
    // installed after the fixture.
    engine::setLogSink(nullptr);
    engine::installAudio(nullptr);
}

bool CourtTest::show(const std::string& report, int64_t serverTime) {
    return game::match::MatchReportPlayer::showReport(report, serverTime, scene);
}

void CourtTest::play(double seconds) {
    // Adding 0.5 rounds to the nearest frame, where the cast alone would cut: 0.18 s is 10.8
    // frames and runs 11, not 10.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) engine::Director::instance().stepFrame();
}

// Null when no replay runs or its round view is not there, so callers check before use.
game::match::PlayerCardView* CourtTest::card(std::size_t index) const {
    auto* shown = player();
    return shown && shown->getRoundView() ? shown->getRoundView()->card(index) : nullptr;
}

bool CourtTest::closeResultPage() {
    for (const auto& child : scene->children())
        if (auto* window = dynamic_cast<ui::Panel*>(child.get());
            window && window->layoutName() == game::MatchResultView::kPanel) {
            // The loop is left right after closing, since the close and the frames after it may
            // change the very list being walked.
            window->close(false);
            play(0.1);
            return true;
        }
    return false;
}

std::string CourtTest::shot(std::string_view name) {
    return support::writeShot(*backend, TIPOFF_SHOT_DIR, name);
}

bool CourtTest::logged(std::string_view text) const {
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

bool CourtTest::showsText(std::string_view text) const {
    return support::findFirst(
               scene, [&](engine::Node* node) { return support::showsText(node, text); },
               support::Hidden::skipped) != nullptr;
}

}  // namespace court_test
