// A window onto a larger content node (the container) that the finger drags, that glides
// on when let go (inertia) and springs back when pulled past its ends (bounce). The view's
// own box is its node size; the container has a size of its own.
//
// Offsets are the container's position in the view: (0, 0) shows the container's bottom
// left at the view's bottom left; the range runs from the view size less the container
// size up to (0, 0). A container smaller than the view rests at its top. Every change of
// offset, by finger, glide or code, reports a scroll to the delegate.
//
// It takes touches without swallowing them, so a button inside it still gets its own.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { horizontal = 0, vertical = 1, both = 2 };

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Layer {
  public:
    static Ref<ScrollView> create();
    // A given container is used as it is; without one an empty node is made.
    static Ref<ScrollView> create(Size viewSize, Node* container = nullptr);
    bool init() override;

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    Node* container() const { return container_; }
    void setContainer(Node* container);
    Size containerSize() const;
    virtual void setContainerSize(Size size);

    Vec2 contentOffset() const;
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Brings a container pulled past its ends back into range.
    void relocateContainer(bool animated);

    ScrollDirection direction() const { return direction_; }
    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isClippingToBounds() const { return clips_; }
    void setClippingToBounds(bool clips);
    // A finger is on the view / has moved far enough to count as a scroll / the content
    // glides or runs an animated move.
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    bool isGliding() const;

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* delegate() const { return delegate_; }

    // Children go into the container.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;

    // Draws the content inside the view's box only, unless told not to clip.
    void visit(DrawContext& context, const Affine& parentToSurface) override;
    void onExit() override;

  protected:
    ScrollView() = default;
    // The offset changed: the delegate hears of it; a table lays out its rows.
    virtual void scrolled();

  private:
    Vec2 clampToRange(Vec2 offset) const;
    Vec2 limitToDirection(Vec2 delta) const;
    void moveBy(Vec2 delta);
    // Reports a scroll when the offset changes, or always when forced.
    void placeContainer(Vec2 offset, bool force = false);
    void glide(float dt);
    void animate(float dt);
    void stopMotion();

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::both;
    Vec2 velocity_;  // points per second, while gliding
    Vec2 animationFrom_, animationTo_;
    float animationTime_ = 0, animationDuration_ = 0;
    int touchId_ = -1;
    bool bounceable_ = true, clips_ = true, dragging_ = false, touchMoved_ = false;
};

}  // namespace engine
