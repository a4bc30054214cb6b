// A node that fills the design size and can take touches. A layer ignores its anchor point
// for its position until told otherwise.
//
// With touches enabled, a layer on the scene is registered with the touch dispatcher at
// its priority; it takes none while it or an ancestor is hidden, or when acceptsTouches
// says no (a disabled control). Touch handlers override touchBegan and the others. A layer
// that leaves the scene or stops taking touches while it holds one hears it cancelled.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class Layer : public Node, public TouchHandler {
  public:
    static Ref<Layer> create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Takes effect at once, also while registered.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }

    bool touchBegan(Touch& touch) override;
    bool acceptsTouches() const override { return isShownOnScene(); }
    // Whether the point, in world space, falls on the layer's box.
    bool containsWorldPoint(Vec2 world) const;

    void onEnter() override;
    void onExit() override;

  protected:
    Layer() = default;
    ~Layer() override;

  private:
    void registerTouches();
    void stopTouches();

    int touchPriority_ = 0;
    bool touchEnabled_ = false, swallows_ = true;
};

}  // namespace engine
