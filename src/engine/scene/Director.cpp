/*
 * Owns the running scene and steps it frame by frame: a waiting scene takes over, the scheduler
 * ticks, and the tree is drawn if the revision moved past the one last drawn. Setters that alter
 * the picture raise that revision. The surface size yields a scale and an offset, from which every
 * conversion between world points and pixels is derived.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Scene.h"

namespace engine {

// Never destroyed, so that nodes and textures released at exit still find it.
Director& Director::instance() {
    static Director* director = new Director();
    return *director;
}

void Director::setBackend(RenderBackend* backend) {
    backend_ = backend;
    markChanged();
}

void Director::setSurfaceSize(int width, int height) {
    surface_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    // The smaller ratio fits both ways: 1920 by 1080 gives min(2, 1.6875) = 1.6875, a picture 1620
    // wide and an x offset of 150.
    scale_ = std::min(surface_.width / kDesignSize.width, surface_.height / kDesignSize.height);
    offset_ = {(surface_.width - kDesignSize.width * scale_) / 2,
               (surface_.height - kDesignSize.height * scale_) / 2};
    markChanged();
}

Affine Director::worldToSurfaceTransform() const {
    // The negative d flips y: on that 1920 by 1080 surface, world 0, 0 lands on pixel 150, 1080.
    return {scale_, 0, 0, -scale_, offset_.x, surface_.height - offset_.y};
}

Vec2 Director::surfaceToWorld(Vec2 pixel) const {
    return worldToSurfaceTransform().inverted().apply(pixel);
}

Vec2 Director::worldToSurface(Vec2 point) const {
    return worldToSurfaceTransform().apply(point);
}

void Director::setClearColor(Color4B color) {
    clearColor_ = color;
    markChanged();
}

// --- scenes

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    scene->onEnter();
    markChanged();
}

void Director::replaceScene(Scene* scene) {
    // Null is ignored, and a later call before the switch replaces the waiting scene.
    if (scene) next_ = scene;
}

void Director::switchScene() {
    if (!next_) return;
    // Both members change before any scene callback runs, so a replaceScene made from onExit or
    // onEnter waits for the next frame. The local reference keeps the old scene alive through its
    // exit and cleanup.
    Ref<Scene> old = std::exchange(running_, std::exchange(next_, nullptr));
    if (old) {
        old->onExit();
        old->cleanup();
    }
    running_->onEnter();
    markChanged();
}

// --- frames

void Director::stepFrame(float dt, bool draw) {
    ++frames_;
    time_ += std::max(0.f, dt);
    switchScene();
    scheduler_.tick(dt);
    // An undrawn frame leaves the drawn revision behind, so its changes still count as pending in
    // the next one.
    if (draw && backend_ && revision_ != drawnRevision_) drawFrame();
    AutoreleasePool::current().drain();
    // Once a second, what closed windows left in the caches goes past their budgets.
    if (frames_ % kFramesBetweenTrims == 0) textures_.trim(), texts_.trim();
}

void Director::drawFrame() {
    if (!backend_) return;
    backend_->clear(clearColor_);
    if (running_) {
        DrawContext context{*backend_, scale_};
        running_->visit(context, worldToSurfaceTransform());
    }
    backend_->present();
    drawnRevision_ = revision_;
}

void Director::enterBackground() {
    background_ = true;
}

void Director::enterForeground() {
    background_ = false;
    time_ = 0;
    markChanged();
}

void Director::end() {
    next_ = nullptr;
    // The scene leaves first, while its touch handlers, schedules and textures are still in place.
    if (Ref<Scene> old = std::exchange(running_, nullptr)) {
        old->onExit();
        old->cleanup();
    }
    touches_.removeAll();
    scheduler_.clear();
    AutoreleasePool::current().drain();
    textures_.removeAll();
    texts_.clear();
    backKey_ = nullptr;
    textInput_ = nullptr;
    background_ = false;
    time_ = 0;
    markChanged();
}

void Director::backKeyPressed() {
    if (backKey_)
        backKey_();
    else
        log("back key: nothing handles it");
}

}  // namespace engine
