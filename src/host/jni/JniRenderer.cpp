/*
 * Runs the game on the host's surface. start sets up the resource folder, the drawing backend and
 * the game, in that order; the other methods pass frames, touches, the back key and background
 * changes to the director or the game. game_ is the state they share: until start sets it, frames,
 * keys, pause and resume do nothing.
 */
#include "host/jni/JniRenderer.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "game/shell/GameApplication.h"
#include "host/jni/JniNames.h"

namespace host::jni {

namespace {

engine::Director& director() {
    return engine::Director::instance();
}

// The resource tree is packaged beside the library.
void useResourcesBesideLibrary() {
    // dladdr finds the library that holds this very function, and its path gives the folder:
    // /a/lib/libx.so leads to /a/lib/resources. When the lookup fails, the locator's root stays as
    // it was.
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&useResourcesBesideLibrary), &library) &&
        library.dli_fname) {
        const auto folder = std::filesystem::path(library.dli_fname).parent_path() / "resources";
        engine::ResourceLocator::shared().setRoot(folder.string());
    }
    auto& files = engine::ResourceLocator::shared();
    engine::setResourceRoot(files.root());
    // A name that cannot be resolved comes back as an empty string.
    engine::setResourceFinder(
        [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
}

engine::Vec2 world(float x, float y) {
    return director().surfaceToWorld({x, y});
}

}  // namespace

JniRenderer& JniRenderer::instance() {
    static JniRenderer* renderer = new JniRenderer();  // lives as long as the process
    return *renderer;
}

JniRenderer::JniRenderer() = default;
JniRenderer::~JniRenderer() = default;

void JniRenderer::start(int width, int height) {
    if (started()) return;
    useResourcesBesideLibrary();
    backend_ = engine::SdlBackend::createHeadless(width, height);
    // Backend and size are set before the launch, so that the game's start-up code finds the
    // director ready.
    director().setBackend(backend_.get());
    director().setSurfaceSize(width, height);
    game_ = std::make_unique<game::GameApplication>();
    game_->applicationDidFinishLaunching();
}

void JniRenderer::frame() {
    // In the background the game stands still: frames the host still asks for are skipped.
    if (started() && !director().isInBackground()) director().stepFrame();
}

void JniRenderer::touchBegan(int id, float x, float y) {
    director().touchDispatcher().touchBegan(id, world(x, y));
}
void JniRenderer::touchMoved(int id, float x, float y) {
    director().touchDispatcher().touchMoved(id, world(x, y));
}
void JniRenderer::touchEnded(int id, float x, float y) {
    director().touchDispatcher().touchEnded(id, world(x, y));
}
void JniRenderer::touchesCancelled() {
    director().touchDispatcher().cancelAll();
}

bool JniRenderer::keyDown(int keyCode) {
    // False leaves the key to the host: for other keys, and for the back key before the start.
    if (keyCode != kKeyBack || !started()) return false;
    director().backKeyPressed();
    return true;
}

void JniRenderer::pause() {
    if (started()) game_->applicationDidEnterBackground();
}

void JniRenderer::resume() {
    if (started()) game_->applicationWillEnterForeground();
}

}  // namespace host::jni
