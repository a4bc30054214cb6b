// The desktop's one finger: the left mouse button's press, drag and release are a touch.
// A window that loses the mouse or the focus in the middle of a press, or goes to the
// background, takes the touch away, as a phone cancels the touches a call or a system
// gesture takes: the press ends as a cancellation and its later release does nothing.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Geometry.h"

union SDL_Event;

namespace engine {

class SdlMouseFinger {
  public:
    static constexpr int kFinger = 0;

    // Turns a point of the window's own coordinates into the world.
    explicit SdlMouseFinger(std::function<Vec2(int x, int y)> toWorld)
        : toWorld_(std::move(toWorld)) {}

    // Mouse and window events go to the touch dispatcher; others are left alone.
    void handle(const SDL_Event& event);
    bool isDown() const { return down_; }

  private:
    void windowEvent(int what);

    std::function<Vec2(int, int)> toWorld_;
    bool down_ = false;
};

}  // namespace engine
