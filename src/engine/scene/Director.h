// Runs the game's frames: the running scene, the scheduler, touches, the back key and
// drawing, on a surface of pixels that shows the 960 × 640 point design size scaled to
// fit (letterboxed when the shapes differ).
//
// A frame is one call of stepFrame, which the host drives every 1/60 s, or tests and the
// driver drive without waiting. Drawing is skipped when nothing changed since the last
// drawn frame; the autorelease pool drains at the end of every frame.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TextCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class RenderBackend;
class Scene;
class TextInputTarget;

class Director {
  public:
    static constexpr Size kDesignSize{960, 640};
    static constexpr float kFrameInterval = 1.f / 60;
    static constexpr Color4B kNight{0x0E, 0x17, 0x26, 255};

    static Director& instance();

    // Not owned; null draws nothing (the tree, actions and touches still work).
    void setBackend(RenderBackend* backend);
    RenderBackend* backend() const { return backend_; }
    void setSurfaceSize(int width, int height);
    Size surfaceSize() const { return surface_; }
    // Surface pixels per point.
    float contentScale() const { return scale_; }
    Size winSize() const { return kDesignSize; }
    // Surface pixels (top left origin) to world points (bottom left origin), and back.
    Vec2 surfaceToWorld(Vec2 pixel) const;
    Vec2 worldToSurface(Vec2 point) const;
    // World points to surface pixels.
    Affine worldToSurfaceTransform() const;
    void setDpi(float dpi) { dpi_ = dpi; }
    float dpi() const { return dpi_; }
    void setClearColor(Color4B color);

    void runWithScene(Scene* scene);
    // The new scene takes over at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }

    // With draw false the frame is not drawn (a fast-forward); changes show in the next.
    void stepFrame(float dt = kFrameInterval, bool draw = true);
    // Draws now, whether or not anything changed.
    void drawFrame();
    uint64_t frameCount() const { return frames_; }
    // The frames' time: the seconds of every frame stepped since the start or the last end,
    // fast-forwards included. What ticks once a second ticks on its whole seconds, all in the
    // same frames.
    double time() const { return time_; }
    // The host stops driving frames in the background.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }
    // Ends the scene and forgets schedules, handlers and cached pictures, and the frames'
    // time starts again from 0 (tests, exit).
    void end();

    Scheduler& scheduler() { return scheduler_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    TextureCache& textureCache() { return textures_; }
    TextCache& textCache() { return texts_; }

    void setBackKeyHandler(std::function<void()> handler) { backKey_ = std::move(handler); }
    void backKeyPressed();
    void setTextInput(TextInputTarget* input) { textInput_ = input; }
    TextInputTarget* textInput() const { return textInput_; }

    // Anything that shows on screen changed: the next frame draws.
    void markChanged() { ++revision_; }

  private:
    static constexpr uint64_t kFramesBetweenTrims = 60;
    Director() = default;
    void switchScene();

    RenderBackend* backend_ = nullptr;
    Size surface_ = kDesignSize;
    float scale_ = 1;
    Vec2 offset_;
    float dpi_ = 326;
    Color4B clearColor_ = kNight;
    Ref<Scene> running_, next_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    TextureCache textures_;
    TextCache texts_;
    std::function<void()> backKey_;
    TextInputTarget* textInput_ = nullptr;
    uint64_t frames_ = 0, revision_ = 1, drawnRevision_ = 0;
    double time_ = 0;
    bool background_ = false;
};

}  // namespace engine
