/*
 * Moves a container node inside a clipped box, by finger, by a slowing glide or by a timed move.
 * Offsets are set through placeContainer, which reports them through the virtual scrolled. A touch
 * runs from touchBegan, which accepts one finger and halts motion, through moveBy, to touchEnded,
 * which starts a glide or brings the container back into range. The glide and animate steps run
 * from the scheduler until they unschedule themselves; stopMotion ends both, so a new touch or
 * move starts from rest.
 */
#include "engine/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/RenderBackend.h"

namespace engine {

namespace {
// How far a finger must travel before the touch counts as a scroll, not a tap.
constexpr float kMoveThreshold = 7;
// The glide keeps this share of its speed per 1/60 s, and stops below the floor.
constexpr float kGlideKeep = 0.95f;
constexpr float kGlideFloor = 6;
// Past its ends the content follows the finger at this rate: it feels held back.
constexpr float kBounceResistance = 0.5f;
constexpr float kRelocateSeconds = 0.15f;

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
}  // namespace

Ref<ScrollView> ScrollView::create() {
    auto view = Ref<ScrollView>::adopt(new ScrollView());
    return view->init() ? view : nullptr;
}

Ref<ScrollView> ScrollView::create(Size viewSize, Node* container) {
    auto view = create();
    if (!view) return nullptr;
    view->setViewSize(viewSize);
    if (container) view->setContainer(container);
    return view;
}

bool ScrollView::init() {
    if (!Layer::init()) return false;
    setContentSize({200, 200});
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // The other methods use container_ without a null check, so one must exist from here on;
    // setContainer ignores null for the same reason.
    setContainer(Node::create());
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) container_->removeFromParent();
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the bottom left, the container's position is the offset itself, which the
    // range arithmetic relies on.
    container_->setAnchorPoint({0, 0});
    // The base version is needed: this class's own addChild would put the container into itself.
    Node::addChild(container_, 0, container_->tag());
    placeContainer({0, 0});
}

Size ScrollView::containerSize() const {
    return container_->contentSize();
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
}

Vec2 ScrollView::contentOffset() const {
    return container_->position();
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kRelocateSeconds);
    stopMotion();
    // Without bounce the offset is held in range. The forced call reports a scroll even if the
    // offset stays the same.
    placeContainer(bounceable_ ? offset : clampToRange(offset), true);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopMotion();
    animationFrom_ = contentOffset();
    animationTo_ = offset;
    animationTime_ = 0;
    // Zero or less becomes a millisecond: animate divides by the duration, and isGliding reads a
    // value above zero as a running move.
    animationDuration_ = std::max(seconds, 1e-3f);
    schedule(&ScrollView::animate);
}

// A container 500 high at scale 1 in a view 200 high gives -300, where the two tops meet.
Vec2 ScrollView::minContainerOffset() const {
    const Size content = containerSize(), view = viewSize();
    return {view.width - content.width * container_->scaleX(),
            view.height - content.height * container_->scaleY()};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, 0};
}

// A container smaller than the view has its least offset above its greatest: it rests at
// the least, which puts its top at the view's top.
Vec2 ScrollView::clampToRange(Vec2 offset) const {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The lower bound is applied last, so it wins when the bounds cross: 150 in a view of 200
    // gives low 50 and high 0, and every offset becomes 50.
    return {std::max(std::min(offset.x, high.x), low.x),
            std::max(std::min(offset.y, high.y), low.y)};
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 target = clampToRange(contentOffset());
    if (target == contentOffset()) return;
    if (animated)
        setContentOffsetInDuration(target, kRelocateSeconds);
    else
        setContentOffset(target);
}

bool ScrollView::isGliding() const {
    return animationDuration_ > 0 || velocity_ != Vec2{};
}

void ScrollView::setClippingToBounds(bool clips) {
    clips_ = clips;
    markChanged();
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    container_->addChild(child, zOrder, tag);
}

void ScrollView::placeContainer(Vec2 offset, bool force) {
    if (offset == container_->position() && !force) return;
    // The position is set before the report, so listeners read the new offset.
    container_->setPosition(offset);
    scrolled();
}

void ScrollView::scrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

Vec2 ScrollView::limitToDirection(Vec2 delta) const {
    if (direction_ == ScrollDirection::horizontal) delta.y = 0;
    if (direction_ == ScrollDirection::vertical) delta.x = 0;
    return delta;
}

void ScrollView::moveBy(Vec2 delta) {
    // With bounce, a pull of 10 past the end at 0 places the container at 5. Another 10 wants 15
    // and gives 7.5, because the whole overshoot is halved again.
    const Vec2 wanted = contentOffset() + limitToDirection(delta);
    if (!bounceable_) return placeContainer(clampToRange(wanted));
    const Vec2 inRange = clampToRange(wanted);
    // Past an end, only part of the move is followed.
    placeContainer(inRange + (wanted - inRange) * kBounceResistance);
}

bool ScrollView::touchBegan(Touch& touch) {
    // While one finger is held, touchId_ is not negative and further fingers are refused.
    if (touchId_ >= 0 || !isShownOnScene() || !containsWorldPoint(touch.location)) return false;
    stopMotion();
    touchId_ = touch.id;
    dragging_ = true;
    touchMoved_ = false;
    return true;
}

void ScrollView::touchMoved(Touch& touch) {
    if (touch.id != touchId_) return;
    if (!touchMoved_) {
        // Measured from where the touch began, so slow drags add up, and only along the allowed
        // direction: 20 points sideways in a vertical view is no scroll.
        touchMoved_ = length(limitToDirection(touch.location - touch.start)) > kMoveThreshold;
        if (!touchMoved_) return;
    }
    const Vec2 delta = touch.location - touch.previous;
    moveBy(delta);
    // A move arrives once a frame: its distance per frame is the speed the glide keeps.
    velocity_ = limitToDirection(delta) * (1 / Director::kFrameInterval);
}

void ScrollView::touchEnded(Touch& touch) {
    if (touch.id != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    // A container pulled past its end does not glide; it springs back below.
    if (touchMoved_ && length(velocity_) > kGlideFloor &&
        clampToRange(contentOffset()) == contentOffset()) {
        schedule(&ScrollView::glide);
        return;
    }
    velocity_ = {};
    relocateContainer(true);
}

void ScrollView::touchCancelled(Touch& touch) {
    if (touch.id != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    velocity_ = {};
    relocateContainer(false);
}

void ScrollView::glide(float dt) {
    moveBy(velocity_ * dt);
    // The power makes the slowing independent of the frame rate: a step two frames long keeps 0.95
    // * 0.95, about 0.90. From 600 points per second the floor is reached after some 90 frames.
    velocity_ = velocity_ * std::pow(kGlideKeep, dt / Director::kFrameInterval);
    // With bounce, the first step past an end stops the glide and starts the return. Without it,
    // moveBy has already clamped the offset.
    const bool outside = clampToRange(contentOffset()) != contentOffset();
    if (length(velocity_) > kGlideFloor && !outside) return;
    unschedule(&ScrollView::glide);
    velocity_ = {};
    relocateContainer(true);
}

void ScrollView::animate(float dt) {
    // Capping the time keeps t at 1 or less, so the last step lands on the target.
    animationTime_ = std::min(animationTime_ + dt, animationDuration_);
    const float t = animationTime_ / animationDuration_;
    placeContainer(animationFrom_ + (animationTo_ - animationFrom_) * t);
    if (t < 1) return;
    unschedule(&ScrollView::animate);
    animationDuration_ = 0;
}

void ScrollView::stopMotion() {
    unschedule(&ScrollView::glide);
    unschedule(&ScrollView::animate);
    velocity_ = {};
    animationDuration_ = 0;
}

void ScrollView::onExit() {
    // A finger may still be down when the view leaves the scene; keeping its id would make
    // touchBegan refuse later touches.
    touchId_ = -1;
    dragging_ = false;
    stopMotion();
    Layer::onExit();
}

void ScrollView::visit(DrawContext& context, const Affine& parentToSurface) {
    if (!clips_ || !isVisible()) return Layer::visit(context, parentToSurface);
    const Size view = viewSize();
    const Affine toSurface = parentToSurface * nodeToParentTransform();
    // The view's box is converted to surface coordinates for the clip. Push and pop must stay
    // paired, or the clip would also cut nodes drawn later.
    context.backend.pushClip(toSurface.applyToRect({0, 0, view.width, view.height}));
    Layer::visit(context, parentToSurface);
    context.backend.popClip();
}

}  // namespace engine
