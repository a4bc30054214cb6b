// The element of the scene tree: a box with a position, an anchor, a scale, a z-order and
// a tag, its children, its actions and its schedules.
//
// Space: the origin is the bottom left of the parent's box and y grows upward. A node is
// placed by its anchor point (a fraction of its size) unless it ignores the anchor, as a
// layer does until told otherwise. Children draw in z-order; equal z draws in the order
// in which the children arrived (re-ordering counts as arriving again).
//
// Life: a removed node lives on to the end of the frame, so a handler may remove or close
// its own node, even twice. Actions and schedules wait while the node is off the scene;
// removal with clean-up (the default) ends them.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Action;
class RenderBackend;
struct Touch;

// What the driver's `tree` tells of a node. Classes fill in what they have.
struct NodeReport {
    std::string className;
    std::optional<std::string> text, name, selector, layout;
    std::optional<bool> enabled;
};

// Identifies a scheduled callback so that scheduling it again replaces it: a member
// function pointer, or a name.
class ScheduleKey {
  public:
    template <class T>
    static ScheduleKey of(void (T::*method)(float)) {
        static_assert(sizeof(method) <= sizeof(bytes_));
        ScheduleKey key;
        std::memcpy(key.bytes_.data(), &method, sizeof(method));
        return key;
    }
    static ScheduleKey named(std::string_view name) {
        ScheduleKey key;
        key.name_ = name;
        return key;
    }
    friend bool operator==(const ScheduleKey& a, const ScheduleKey& b) = default;

  private:
    std::array<unsigned char, 16> bytes_{};
    std::string name_;
};

// Repeat count of a schedule that runs until it is unscheduled.
inline constexpr unsigned kRepeatForever = 0xffffffffu;

// What drawing passes down the tree.
struct DrawContext {
    RenderBackend& backend;
    float contentScale = 1;  // surface pixels per point, for text sharpness
    // Drawing a stencil: only shapes count, so opacity is taken as full.
    bool shapesOnly = false;
};

class Node : public Object {
  public:
    static Ref<Node> create();
    // Sets the node up; factories run it before any property is set.
    virtual bool init() { return true; }

    // --- tree
    // The one virtual way in: every other addChild ends here. A subclass that overrides it
    // adds `using Node::addChild;` to keep the shorter forms.
    virtual void addChild(Node* child, int zOrder, int tag);
    // Keeps the child's own tag.
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : 0); }
    // Keeps the child's own z-order and tag.
    void addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    // In drawing order.
    const std::vector<Ref<Node>>& children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }

    // --- properties
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const;
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The x scale; for a node scaled alike on both axes, its scale.
    float scale() const { return scaleX_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    int zOrder() const { return zOrder_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool ignoresAnchorPointForPosition() const { return ignoresAnchor_; }
    // A window: the touch handlers in it come before those of every window drawn under it,
    // whatever their priorities (TouchDispatcher.h).
    bool isTouchWindow() const { return touchWindow_; }
    void setTouchWindow(bool window) { touchWindow_ = window; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color);

    // --- space
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    // The node's box in its parent's space.
    Rect boundingBox() const;
    // True while the node is on the running scene.
    bool isRunning() const { return running_; }
    // Visible itself and through every ancestor, and on the running scene.
    bool isShownOnScene() const;

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- schedules; a repeat count of n calls n + 1 times
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        scheduleCall(ScheduleKey::of(method), bindTo(method), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unscheduleCall(ScheduleKey::of(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isCallScheduled(ScheduleKey::of(method));
    }
    // The same, keyed by a name instead of a member function.
    void scheduleCall(const ScheduleKey& key, std::function<void(float)> call, float interval,
                      unsigned repeat, float delay);
    void unscheduleCall(const ScheduleKey& key);
    bool isCallScheduled(const ScheduleKey& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllSelectors();
    virtual void update(float dt);
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- life on the scene
    virtual void onEnter();
    virtual void onExit();
    // Ends actions and schedules here and below.
    virtual void cleanup();

    // --- drawing
    virtual void visit(DrawContext& context, const Affine& parentToSurface);
    virtual void draw(DrawContext& context, const Affine& toSurface);

    // --- driver
    virtual void report(NodeReport& out) const;

  protected:
    Node();
    ~Node() override;
    // Any change that shows on screen calls this, so quiet frames can skip drawing.
    static void markChanged();
    void visitChildren(DrawContext& context, const Affine& toSurface, bool front);

  private:
    template <class T>
    std::function<void(float)> bindTo(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }
    void detachChild(std::size_t index, bool cleanup);
    void sortChildren() const;

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenUnsorted_ = false;
    Vec2 position_, anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    int zOrder_ = 0, tag_ = 0;
    uint64_t arrival_ = 0;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true, ignoresAnchor_ = false, running_ = false, touchWindow_ = false;
};

}  // namespace engine
