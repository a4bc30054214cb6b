/*
 * Boots a headless engine with the game's loaders, plays a match report through and opens the
 * result page from the outcome the replay left. start() fills the process-wide hooks that
 * openFrom() and the searches depend on, so it has to run first, and TearDown() clears them again.
 * Tests then press buttons with tap() and let the page move on with frames(), and read it back by
 * searching the nodes under the fixture's scene.
 */
#include "ResultFixture.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "ReportGenerator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "game/data/DataDmc.h"
#include "game/data/GameTables.h"
#include "game/data/JsonData.h"
#include "game/match/ReplayEngine.h"
#include "game/match/ReportReader.h"
#include "game/shell/GameLoaders.h"
#include "game/shell/SearchPaths.h"
#include "support/SceneSearch.h"
#include "support/Shots.h"

namespace result_test {

namespace {

// Keeps its own copy of the outcome, which openFrom() reads after it has dropped the replay.
// Without a matchEnded call it stays as default-built.
struct Ending : game::match::ReplayListener {
    void matchEnded(const game::match::ReplayOutcome& ended) override { outcome = ended; }
    game::match::ReplayOutcome outcome;
};

// Parents come before their children. A hidden node cuts off its whole subtree, so a label that is
// itself visible inside a hidden panel is not visited.
void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (!node->isVisible()) return;
    visit(node);
    for (const auto& child : node->children()) walk(child.get(), visit);
}

}  // namespace

const engine::Dictionary* RegistryTables::row(std::string_view table, long long key) const {
    const engine::Dictionary* rows = game::JsonData::curDataJson()->dictionary(table);
    // An unknown table gives null. The rows are keyed by text, so key 7 is looked up as "7".
    return rows ? rows->dict(std::to_string(key)) : nullptr;
}

const engine::Dictionary* RegistryTables::playerFile(std::string_view folder,
                                                     long long npcId) const {
    // The view need not end in a zero byte, so its length goes in as the precision. Folder "a"
    // with id 12 gives "a/12".
    const std::string name =
        engine::format("%.*s/%lld", static_cast<int>(folder.size()), folder.data(), npcId);
    // Reads a file on its first request and answers from files_ after that. The map's reference
    // keeps the dictionary alive behind the raw pointer returned.
    auto [at, fresh] = files_.try_emplace(name);
    if (fresh) at->second = game::JsonData::readDictionaryTable(name);
    return at->second;
}

std::string overtimeReport() {
    // Tries seeds upward from 1 and takes the first report with five periods. Each generated text
    // has to parse, as the result of read() is used unchecked.
    for (uint64_t seed = 1;; ++seed) {
        auto text = practice::generateReport(seed);
        if (game::match::ReportReader::read(text)->periods.size() == 5) return text;
    }
}

void ResultPageTest::start(int width, int height) {
    // The sink captures this fixture, so TearDown() must remove it before the fixture is
    // destroyed.
    engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
    auto& director = engine::Director::instance();
    // The director and its caches outlive a single test, so they are emptied to keep one test's
    // pictures and texts out of the next.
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
    engine::ResourceLocator::shared().setRoot(TIPOFF_RESOURCE_DIR);
    game::addResourceSearchPaths();
    // A name that resolves to nothing is answered with an empty string.
    engine::setResourceFinder(
        [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
    ui::ScreenHost::install(&host);
    game::registerGameLoaders();
    game::loadJsonData();
    game::DataDmc::create();
}

void ResultPageTest::TearDown() {
    if (HasFailure())
        for (const std::string& line : log) std::fprintf(stderr, "log: %s\n", line.c_str());
    // The scene is still null when start() stopped at the backend check, because gtest runs
    // TearDown() even after a fatal failure in SetUp().
    if (scene) scene->removeAllChildren();
    frames();
    outcome = {};
    game::DataDmc::create();
    scene = nullptr;
    engine::Director::instance().setBackend(nullptr);
    engine::setResourceFinder(nullptr);
    // The host is a member of the fixture, so the global pointer to it has to go before the
    // fixture does.
    ui::ScreenHost::install(nullptr);
    engine::setLogSink(nullptr);
}

game::MatchResultView* ResultPageTest::openFrom(const std::string& report) {
    Ending ending;
    auto replay = game::match::ReplayEngine::create(report, tables, &ending);
    if (!replay) return nullptr;
    replay->joinAt(-1);
    replay->play();
    replay = nullptr;
    // The outcome moves to a member because the tests compare the page with it later.
    outcome = ending.outcome;
    game::MatchResultView* view = game::MatchResultView::showResult(outcome);
    // Turns the delay from seconds into frames at 60 a second. A delay of 0.5 would give 32
    // frames, the extra two covering the fraction the cast cuts off.
    frames(static_cast<int>(game::MatchResultView::kFillDelay * 60) + 2);
    return view;
}

void ResultPageTest::frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::instance().stepFrame();
}

void ResultPageTest::tap(engine::Node* node) {
    // A null node fails the test but returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(node);
    const engine::Size size = node->contentSize();
    // The centre is taken in the node's own space and then converted, so a 100 by 40 button is
    // touched at its (50, 20) wherever its parents place it.
    const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = engine::Director::instance().touchDispatcher();
    touches.touchBegan(1, at);
    touches.touchEnded(1, at);
    frames();
}

engine::Node* ResultPageTest::findText(std::string_view text) const {
    return support::findFirst(
        scene.get(), [&](engine::Node* node) { return support::showsText(node, text); },
        support::Hidden::skipped);
}

int ResultPageTest::countText(std::string_view text) const {
    int count = 0;
    walk(scene.get(), [&](engine::Node* node) { count += support::showsText(node, text); });
    return count;
}

// Looks at the scene's direct children and takes the first panel with that layout name. Null means
// no such window is open, which is how tests see that a page has closed.
ui::Panel* ResultPageTest::window(std::string_view layout) const {
    for (const auto& child : scene->children())
        if (auto* panel = dynamic_cast<ui::Panel*>(child.get());
            panel && panel->getPanelName() == layout)
            return panel;
    return nullptr;
}

std::string ResultPageTest::shot(std::string_view name) {
    return support::writeShot(*backend, TIPOFF_SHOT_DIR, name);
}

}  // namespace result_test
