/*
 * Keeps the tree of nodes, passes entering, leaving, clean-up and drawing down it, and hands each
 * node's actions and schedules to the Director's scheduler under that node. A parent owns its
 * children through Ref, while a child points back with a plain pointer. running_ links tree and
 * scheduler: work added off the scene waits, onEnter resumes it, onExit pauses it and cleanup ends
 * it.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

namespace {
// Shared by all nodes and only ever raised, so no two arrivals are equal and the sort, which is
// not stable, still gives children of equal z a definite order.
uint64_t arrivals = 0;

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

std::string plainClassName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, so it must be released with free; on failure
    // the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 && name ? name.get() : type.name();
    // Keeps what follows the last "::", so engine::Label becomes Label.
    const auto colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}
}  // namespace

Ref<Node> Node::create() {
    auto node = Ref<Node>::adopt(new Node());
    return node->init() ? node : nullptr;
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another reference, and its plain parent pointer would
    // then dangle.
    for (auto& child : children_) child->parent_ = nullptr;
    // Scheduled callbacks such as the one from scheduleUpdate capture this node as a plain
    // pointer, so they must not outlast it.
    scheduler().unscheduleAll(this);
    scheduler().removeAllActions(this);
}

void Node::markChanged() {
    Director::instance().markChanged();
}

// --- tree

void Node::addChild(Node* child, int zOrder, int tag) {
    // A node has at most one parent, so it must be removed from the old one before it is added to
    // another.
    if (!child || child == this || child->parent_) {
        log("Node::addChild: refused a %s child", !child ? "null" : "parented or self");
        return;
    }
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = ++arrivals;
    child->parent_ = this;
    children_.emplace_back(child);
    childrenUnsorted_ = true;
    markChanged();
    // Comes last, so that onEnter finds the child already linked to its parent and listed.
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    // A null child or one of another parent is not found and nothing happens; removeChildByTag
    // relies on this when no tag matches.
    auto it = std::ranges::find(children_, child, &Ref<Node>::get);
    if (it != children_.end())
        detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// The child stays alive to the end of the frame, so a handler may remove its own node.
void Node::detachChild(std::size_t index, bool cleanup) {
    // Holds the child through onExit, cleanup and the erase, whatever those handlers let go of.
    Ref<Node> child = children_[index];
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // The handlers above may have changed the list or removed this very child, so index can no
    // longer be relied on.
    auto again = std::ranges::find(children_, child.get(), &Ref<Node>::get);
    if (again != children_.end()) children_.erase(again);
    child.detach()->autorelease();
    markChanged();
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // With three children of z 0 and arrivals 1, 2 and 3, re-ordering the first to z 0 gives it 4
    // and draws it last.
    child->arrival_ = ++arrivals;
    childrenUnsorted_ = true;
    markChanged();
}

Node* Node::getChildByTag(int tag) const {
    // Where tags repeat, the first in the list's present order wins, and that order may not be
    // sorted yet.
    for (const auto& child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

const std::vector<Ref<Node>>& Node::children() const {
    sortChildren();
    return children_;
}

// Sorting waits until the order is needed, so adding many children in a row costs one sort.
void Node::sortChildren() const {
    if (!childrenUnsorted_) return;
    std::ranges::sort(children_, [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenUnsorted_ = false;
}

// --- properties

void Node::setPosition(Vec2 position) {
    // An unchanged position does not mark the screen as changed, so setting it every frame forces
    // no drawing.
    if (position == position_) return;
    position_ = position;
    markChanged();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markChanged();
}

Vec2 Node::anchorPointInPoints() const {
    return {anchor_.x * size_.width, anchor_.y * size_.height};
}

void Node::setContentSize(Size size) {
    size_ = size;
    markChanged();
}

void Node::setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
    markChanged();
}

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    markChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoresAnchor_ = ignore;
    markChanged();
}

void Node::setOpacity(uint8_t opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    markChanged();
}

void Node::setColor(Color3B color) {
    color_ = color;
    markChanged();
}

// --- space

Affine Node::nodeToParentTransform() const {
    const Vec2 anchor = ignoresAnchor_ ? Vec2{} : anchorPointInPoints();
    // Places the anchor at position_: a node 100 wide with anchor 0.5 and scale 2 at x 200 gets
    // its left edge at 200 - 50 * 2 = 100.
    return {
        scaleX_, 0, 0, scaleY_, position_.x - anchor.x * scaleX_, position_.y - anchor.y * scaleY_};
}

Affine Node::nodeToWorldTransform() const {
    // Each ancestor's transform goes on the left, so the node's own applies first and the root's
    // last.
    Affine transform = nodeToParentTransform();
    for (const Node* up = parent_; up; up = up->parent_)
        transform = up->nodeToParentTransform() * transform;
    return transform;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    // Needs a transform with an inverse, so no scale from this node up to the root may be 0.
    return nodeToWorldTransform().inverted().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.location);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, size_.width, size_.height});
}

bool Node::isShownOnScene() const {
    if (!running_) return false;
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible_) return false;
    return true;
}

// --- actions

Action* Node::runAction(Action* action) {
    if (action) scheduler().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    scheduler().removeAllActions(this);
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->target() == this) scheduler().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    scheduler().removeActionByTag(this, tag);
}

Action* Node::getActionByTag(int tag) const {
    return scheduler().actionByTag(this, tag);
}

std::size_t Node::numberOfRunningActions() const {
    return scheduler().actionCount(this);
}

// --- schedules

void Node::scheduleCall(const ScheduleKey& key, std::function<void(float)> call, float interval,
                        unsigned repeat, float delay) {
    scheduler().schedule(this, key, std::move(call), interval, repeat, delay, !running_);
}

void Node::unscheduleCall(const ScheduleKey& key) {
    scheduler().unschedule(this, key);
}

bool Node::isCallScheduled(const ScheduleKey& key) const {
    return scheduler().isScheduled(const_cast<Node*>(this), key);
}

void Node::scheduleUpdate() {
    // The name is the key, so a second call replaces the first instead of updating twice a frame.
    scheduleCall(
        ScheduleKey::named("update"), [this](float dt) { update(dt); }, 0, kRepeatForever, 0);
}

void Node::unscheduleUpdate() {
    unscheduleCall(ScheduleKey::named("update"));
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAll(this);
}

void Node::update(float) {}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
}

// --- life on the scene

void Node::onEnter() {
    // Set before the children are entered, so a child that a handler adds meanwhile is entered by
    // addChild.
    running_ = true;
    resumeSchedulerAndActions();
    // A copy, because handlers may change children_; the checks below skip a child that has since
    // left or already entered.
    const auto children = children_;
    for (const auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    // Cleared first, so a child added while the node is leaving is not entered.
    running_ = false;
    pauseSchedulerAndActions();
    const auto children = children_;
    for (const auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    // The copy also keeps each child alive until the loop is done.
    const auto children = children_;
    for (const auto& child : children) child->cleanup();
}

// --- drawing

void Node::visit(DrawContext& context, const Affine& parentToSurface) {
    if (!visible_) return;
    const Affine toSurface = parentToSurface * nodeToParentTransform();
    // Children of z below 0 draw behind the node's own picture, those of 0 and above in front of
    // it.
    visitChildren(context, toSurface, false);
    draw(context, toSurface);
    visitChildren(context, toSurface, true);
}

void Node::visitChildren(DrawContext& context, const Affine& toSurface, bool front) {
    sortChildren();
    // Goes by index and rereads the size, since an iterator would not survive a change to
    // children_ during a visit.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i];
        if ((child->zOrder_ >= 0) == front) child->visit(context, toSurface);
    }
}

void Node::draw(DrawContext&, const Affine&) {}

void Node::report(NodeReport& out) const {
    // typeid sees the object's actual class, so a subclass is named correctly without overriding
    // this.
    out.className = plainClassName(typeid(*this));
}

}  // namespace engine
