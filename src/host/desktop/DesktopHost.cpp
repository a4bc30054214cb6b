/*
 * Brings the director up with either a window or a headless surface as its backend, then feeds it
 * frames. Control starts in start, which sets the resource paths, makes the backend and only then
 * lets the delegate launch. After that run repeats step, and the window's callback carries
 * background changes to the director and the delegate. The director is one instance for the
 * process, so the destructor has to take back what start gave it.
 */
#include "host/desktop/DesktopHost.h"

#include <chrono>
#include <thread>

#include "engine/io/ResourceLocator.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace host {

namespace {
engine::Director& director() {
    return engine::Director::instance();
}

// Pictures are found through the file layer's search paths, under the resource root.
void useResources(const HostSettings& settings) {
    auto& files = engine::ResourceLocator::shared();
    if (!settings.resources.empty()) files.setRoot(settings.resources);
    if (!settings.dataDir.empty()) files.setWritableDirectory(settings.dataDir);
    // Read back from the locator instead of the settings, so that an empty setting leaves the file
    // layer's default root in force here too.
    engine::setResourceRoot(files.root());
    director().textureCache().setPictureScale(engine::readPictureScale(files.root()));
    // A name that cannot be resolved comes out as an empty string.
    engine::setResourceFinder(
        [](std::string_view name) { return engine::resolveResource(name).value_or(""); });
}
}  // namespace

DesktopHost::DesktopHost() = default;

DesktopHost::~DesktopHost() {
    // The director outlives this object, so it is ended and loses its backend pointer before the
    // window or surface behind that pointer is destroyed.
    director().end();
    director().setBackend(nullptr);
    window_.reset();
    headless_.reset();
}

bool DesktopHost::start(const HostSettings& settings, engine::AppDelegate* delegate,
                        std::string& error) {
    useResources(settings);
    director().setDpi(settings.dpi);
    if (settings.headless) {
        headless_ = engine::SdlBackend::createHeadless(settings.width, settings.height);
        if (!headless_) error = "cannot make a drawing surface";
        director().setSurfaceSize(settings.width, settings.height);
    } else {
        window_ = engine::SdlWindow::open("Tipoff", settings.width, settings.height, error);
        if (window_) window_->onBackground([this](bool entering) { background(entering); });
    }
    if (!headless_ && !window_) return false;
    // The backend is in place before the delegate launches, since launching may already build
    // scenes.
    director().setBackend(&backend());
    delegate_ = delegate;
    if (delegate_ && !delegate_->applicationDidFinishLaunching()) {
        error = "the game did not start";
        return false;
    }
    // Without a delegate, or with one that ran no scene, an empty scene gives the frames something
    // to show.
    if (!director().runningScene()) director().runWithScene(engine::Scene::create());
    return true;
}

engine::SdlBackend& DesktopHost::backend() {
    // Needs a start that got past its check for a window or surface; before that headless_ is null
    // and must not be dereferenced.
    return window_ ? window_->backend() : *headless_;
}

bool DesktopHost::step() {
    // Events are pumped in the background too, or the news of coming back to the foreground would
    // not arrive.
    if (window_ && !window_->pumpEvents()) return false;
    if (!director().isInBackground()) director().stepFrame();
    return running_;
}

void DesktopHost::run() {
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<clock::duration>(
        std::chrono::duration<float>(engine::Director::kFrameInterval));
    auto next = clock::now();
    while (step()) {
        // The deadline advances by a fixed step, so the work done in a frame shortens the sleep:
        // at 1/60 s, a frame that took 5 ms sleeps for about 11.7 ms.
        next += frame;
        const auto now = clock::now();
        if (next < now) next = now;  // after a stall, no catching up
        std::this_thread::sleep_until(next);
    }
}

void DesktopHost::background(bool entering) {
    if (entering) {
        director().enterBackground();
        if (delegate_) delegate_->applicationDidEnterBackground();
    } else {
        director().enterForeground();
        if (delegate_) delegate_->applicationWillEnterForeground();
    }
}

}  // namespace host
