/*
 * Sets up and takes down the global state that reading a layout depends on: a headless backend on
 * the director, a running scene, a resource finder and the registered loaders. The constructor
 * installs them in that order and the destructor withdraws the scene, backend and finder. Since
 * the director and the finder are process-wide, one stage should be alive at a time.
 */
#include "CheckStage.h"

#include <filesystem>
#include <string_view>

#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "game/shell/GameLoaders.h"
#include "ui/page/LayoutFile.h"

namespace layout_check {

namespace {

// The game's search paths under the resource tree.
constexpr const char* kSearchPaths[] = {"",
                                        "ui/",
                                        "ui/Resources/",
                                        "ui/Resources/ccbi/",
                                        "ui/Resources/game_pic/",
                                        "ui/Resources/game_pic/particle/"};
constexpr int kDesignWidth = 960, kDesignHeight = 640;

// The error code overload keeps a path that cannot be examined from throwing. A folder or a
// missing file gives an empty string, which the finder takes as a sign to try the next place.
std::string fileIn(const std::string& folder, std::string_view name) {
    std::error_code error;
    const auto path = std::filesystem::path(folder) / std::string(name);
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}

}  // namespace

CheckStage::CheckStage(std::string resources, std::string layoutFolder) {
    backend_ = engine::SdlBackend::createHeadless(kDesignWidth, kDesignHeight);
    // Without a backend nothing else is installed, and `ready()` stays false.
    if (!backend_) return;
    auto& director = engine::Director::instance();
    director.setBackend(backend_.get());
    director.setSurfaceSize(kDesignWidth, kDesignHeight);
    scene_ = engine::Scene::create();
    director.runWithScene(scene_);
    director.stepFrame();
    // The strings are captured by value because the finder is called long after the constructor's
    // parameters are gone. Unsafe names are refused before any path is built, and the first match
    // wins.
    engine::setResourceFinder([resources, layoutFolder](std::string_view name) {
        if (!engine::isSafeResourceName(name)) return std::string();
        if (!layoutFolder.empty() && name.starts_with(ui::kLayoutFolder))
            if (auto found = fileIn(layoutFolder, name.substr(ui::kLayoutFolder.size()));
                !found.empty())
                return found;
        for (const char* path : kSearchPaths)
            if (auto found = fileIn(resources + "/" + path, name); !found.empty()) return found;
        return std::string();
    });
    // Every class a layout may name: the framework's and the game's own screens and cells.
    game::registerGameLoaders();
}

// The scene is emptied and released and a last frame stepped while the backend is still set. The
// director lets go of the backend before the member that owns it is destroyed.
CheckStage::~CheckStage() {
    auto& director = engine::Director::instance();
    if (scene_) scene_->removeAllChildren();
    scene_ = nullptr;
    director.stepFrame();
    director.setBackend(nullptr);
    engine::setResourceFinder(nullptr);
}

}  // namespace layout_check
