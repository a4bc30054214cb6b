// A running scene with fingers: touches in world points through the real dispatch.
#pragma once

#include "engine/scene/SceneFixture.h"

namespace testing_controls {

class ControlsFixture : public testing_scene::SceneFixture {
  protected:
    engine::TouchDispatcher& touches() { return director().touchDispatcher(); }
    void down(engine::Vec2 at, int finger = 1) { touches().touchBegan(finger, at); }
    void move(engine::Vec2 at, int finger = 1) { touches().touchMoved(finger, at); }
    void up(engine::Vec2 at, int finger = 1) { touches().touchEnded(finger, at); }
    void tap(engine::Vec2 at) {
        down(at);
        up(at);
    }
    // A finger dragged in even steps, one a frame, as the host delivers them.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        down(from);
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
        up(to);
    }
};

}  // namespace testing_controls
