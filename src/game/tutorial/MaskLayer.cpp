/*
 * Darkens the screen around one highlighted control and points at it with circles, a bobbing hand
 * and a tip picture, while a button over the whole screen takes the other touches. There is one
 * shared mask, which attachedTo puts on the root layer, hidden. markControl then shows it, places
 * the marks and raises the control's touch priority; markWithTip comes after it, because it reads
 * the hole's position from stencil_. keptClear_ lists the nodes the tip must not cover, starting
 * with the control, and is rechecked on a schedule while there is a tip. cancelMark hides
 * everything again.
 */
#include "game/tutorial/MaskLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Motion.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/Sequence.h"
#include "game/tutorial/MarkedPlace.h"
#include "ui/page/PanelScale.h"

namespace game {

namespace {

constexpr const char* kEmpty = "jingjichang/jjc_emp.png";
constexpr const char* kCover = "game_pic/guide/guide_cover.png";
constexpr const char* kCircle1 = "game_pic/guide/guide_circle_1.png";
constexpr const char* kCircle2 = "game_pic/guide/guide_circle_2.png";
constexpr const char* kHand = "game_pic/guide/guide_hand_up.png";
constexpr const char* kOverlay = "game_pic/guide/guide_alpha.png";
constexpr float kAlphaThreshold = 0.05f;
constexpr uint8_t kCircle2Opacity = 80;
constexpr float kCircle2Smallest = 0.1f, kPulseSeconds = 0.8f;
// One way only: with the way back, a bob takes 1.2 seconds.
constexpr float kBobSeconds = 0.6f, kBobHeight = 40;

// What the screen shows around the design, which the director keeps in the middle of a
// wider or taller surface: the mask dims and blocks all of it.
engine::Rect shownRect() {
    const auto& director = engine::Director::instance();
    const engine::Size design = director.winSize();
    // A content scale of zero would divide by zero below, so it counts as 1.
    const float scale = director.contentScale() > 0 ? director.contentScale() : 1;
    // With a 960 x 640 design, a scale of 2 and a 2340 x 1280 surface, the width is 1170 and the
    // height 640, so the rectangle starts at x = -105, y = 0. The maximum keeps it from ever being
    // smaller than the design.
    const float width = std::max(design.width, director.surfaceSize().width / scale);
    const float height = std::max(design.height, director.surfaceSize().height / scale);
    return {(design.width - width) / 2, (design.height - height) / 2, width, height};
}

// Returned by reference so that sharedInstance can fill the slot and killInstance can empty it.
engine::Ref<MaskLayer>& instance() {
    static engine::Ref<MaskLayer> mask;
    return mask;
}

// A missing picture leaves an empty sprite, so the mask still works.
engine::Ref<engine::Sprite> picture(const char* file) {
    auto sprite = engine::Sprite::create(file);
    if (!sprite) sprite = engine::Sprite::create();
    // placeMarks gives every mark the control's middle, which works only with centred anchors.
    sprite->setAnchorPoint({0.5f, 0.5f});
    return sprite;
}

void setTransparentBackgrounds(engine::ControlButton& button) {
    for (auto state : {engine::ControlState::highlighted, engine::ControlState::disabled})
        if (auto empty = engine::NineSliceSprite::create(kEmpty))
            button.setBackgroundForState(empty, state);
}

}  // namespace

// Creates the mask on the first call and again after killInstance. A failed init gives null and
// leaves the slot empty, so the next call tries anew.
MaskLayer* MaskLayer::sharedInstance() {
    auto& mask = instance();
    if (!mask) {
        mask = engine::Ref<MaskLayer>::adopt(new MaskLayer);
        if (!mask->init()) mask = nullptr;
    }
    return mask;
}

// Never creates a mask: null if there is none at the moment.
MaskLayer* MaskLayer::currentInstance() {
    return instance();
}

// A mask that already has a parent stays there, even if another root is passed. With a null root
// the mask is returned unattached.
MaskLayer* MaskLayer::attachedTo(engine::Node* root) {
    MaskLayer* mask = sharedInstance();
    if (mask && root && !mask->parent()) {
        mask->setVisible(false);
        root->addChild(mask, kZOrder);
    }
    return mask;
}

void MaskLayer::killInstance() {
    // The slot is emptied before the mask leaves its parent, so currentInstance already gives null
    // during the removal, while the local reference keeps the object alive until it is done.
    if (auto mask = std::exchange(instance(), nullptr)) mask->removeFromParent();
}

bool MaskLayer::init() {
    if (!ControlButton::init()) return false;
    setTransparentBackgrounds(*this);
    // keepOnScreen and placeTipClear take the mask's own size as the screen, so tips stay within
    // the design even where the overlay reaches beyond it.
    setPreferredSize(engine::Director::instance().winSize());
    setAnchorPoint({0, 0});
    setZoomOnTouchDown(false);
    addMarks();
    addBlockingButton();
    return true;
}

void MaskLayer::addMarks() {
    circle1_ = picture(kCircle1);
    addChild(circle1_);
    hand_ = picture(kHand);
    stencil_ = picture(kCover);
    stencil_->setOpacity(0);
    // The clipping node takes a single node as its stencil, so the hand and the hole's shape share
    // a holder. The holder is also a child of the mask, which is what draws the hand itself. It
    // stays at the origin, so positions inside it equal positions in the mask.
    auto holder = engine::Node::create();
    holder->addChild(hand_);
    holder->addChild(stencil_);
    addChild(holder);
    circle2_ = picture(kCircle2);
    circle2_->setOpacity(kCircle2Opacity);
    circle2_->setScale(kCircle2Smallest);
    addChild(circle2_);
    addOverlay(holder);
}

// Dark everywhere but where the hole's shape and the hand are.
void MaskLayer::addOverlay(engine::Node* stencil) {
    auto clip = engine::ClippingNode::create(stencil);
    // Inverted, the clip draws its content outside the stencil instead of inside it.
    clip->setInverted(true);
    clip->setAlphaThreshold(kAlphaThreshold);
    auto overlay = engine::NineSliceSprite::create(kOverlay);
    // Without the picture overlay_ stays null, which is why showMarks checks it.
    if (overlay) {
        const engine::Rect shown = shownRect();
        overlay->setAnchorPoint({0, 0});
        overlay->setPosition(shown.x, shown.y);
        overlay->setContentSize({shown.width, shown.height});
        clip->addChild(overlay, 0, kOverlayTag);
        overlay_ = overlay;
    }
    addChild(clip, 0, kClipTag);
}

// Covers the margins outside the design too. showMarks doesn't touch it, so it goes on blocking
// while the marks are hidden.
void MaskLayer::addBlockingButton() {
    auto empty = engine::NineSliceSprite::create(kEmpty);
    auto blocker = empty ? engine::ControlButton::create(empty) : engine::ControlButton::create();
    blocker->setZoomOnTouchDown(false);
    const engine::Rect shown = shownRect();
    blocker->setAnchorPoint({0, 0});
    blocker->setPosition(shown.x, shown.y);
    blocker->setPreferredSize({shown.width, shown.height});
    blocker->setTouchPriority(kBlockingPriority);
    addChild(blocker);
}

// The hand bobs and the circle pulses only while they are shown: moving hidden marks would
// still make every frame draw.
void MaskLayer::animateMarks(bool animated) {
    // Stopping first keeps a repeated call from running two bobs or pulses at once.
    hand_->stopAllActions();
    circle2_->stopAllActions();
    if (!animated) return;
    auto bob = engine::MoveBy::create(kBobSeconds, {0, kBobHeight});
    hand_->runAction(
        engine::RepeatForever::create(engine::Sequence::create({bob, bob->reverse()})));
    // A pulse stopped halfway leaves the circle at some size in between; each new one starts from
    // the smallest.
    resetCircle2Scale();
    // Grows to full size, then jumps back in a step of no duration. A panel scale of 1.25 makes
    // the growth last 1 second instead of 0.8.
    circle2_->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kPulseSeconds * ui::getPanelScale(), 1.0f),
        engine::ScaleTo::create(0, kCircle2Smallest),
    })));
}

void MaskLayer::showMarks(bool shown) {
    for (engine::Node* mark : {circle2_.get(), stencil_.get(), circle1_.get(), hand_.get()})
        mark->setVisible(shown);
    if (tipSprite_) tipSprite_->setVisible(shown);
    if (overlay_) overlay_->setVisible(shown);
}

// A null node shows the mask without marks or tip, so the whole screen is blocked and nothing is
// highlighted. Otherwise the animations are stopped before the marks are placed and started after,
// because a bob cut short leaves the hand off its place and the next one would start from there.
void MaskLayer::markControl(engine::Node* node) {
    setVisible(true);
    showMarks(node != nullptr);
    animateMarks(false);
    keptClear_.clear();
    unschedule(&MaskLayer::placeTipClear);
    if (!node) return removeChildByTag(kTipTag);
    // Must be the first entry: if the tip can't avoid all boxes, moveClear settles for avoiding
    // the first.
    keptClear_.emplace_back(node);
    const MarkedPlace place = markedPlaceOf(*node);
    // The marks are children of the mask, so the world point is converted to its space.
    placeMarks(convertToNodeSpace(place.world), place.scale);
    animateMarks(true);
    // Raised above the blocking button, at once, even while this very touch is dispatched.
    if (auto* layer = dynamic_cast<engine::Layer*>(node)) {
        layer->setTouchPriority(kMarkedPriority);
        engine::Director::instance().touchDispatcher().forceHandler(layer, kMarkedPriority, true);
    }
}

void MaskLayer::placeMarks(engine::Vec2 centre, float scale) {
    stencil_->setScale(scale);
    stencil_->setPosition(centre);
    circle1_->setScale(scale);
    circle1_->setPosition(centre);
    // Gets no scale here, because the pulse drives it.
    circle2_->setPosition(centre);
    // The offset uses the unscaled height: a stencil 150 high puts the hand 50 below the centre at
    // any scale.
    hand_->setPosition(centre.x, centre.y - stencil_->contentSize().height / 3);
    hand_->setScale(scale);
}

// Replaces the previous tip. An empty or missing picture leaves the marks without one.
void MaskLayer::markWithTip(std::string_view picture, int placement) {
    removeChildByTag(kTipTag);
    unschedule(&MaskLayer::placeTipClear);
    if (picture.empty()) return;
    auto tip = engine::Sprite::create(picture);
    if (!tip) return;
    const engine::Size third{stencil_->contentSize().width / 3, stencil_->contentSize().height / 3};
    // With a hole at (400, 300), a third of 50 x 50 and placement 1, the tip's top right corner
    // goes to (350, 250), below and left of the hole.
    const TipPlace place = tipPlace(picture, placement, stencil_->position(), third);
    tip->setScale(ui::getPanelScale());
    tip->setAnchorPoint(place.anchor);
    tip->setPosition(place.position);
    // Needs the scale, anchor and position set above, since it measures the bounding box.
    keepOnScreen(*tip);
    addChild(tip, 0, kTipTag);
    // Finds the tip by its tag, so it can only run once the tip has been added.
    placeTipClear();
    // A control may take its size only once its data came (a line-up card): the tip
    // follows.
    schedule(&MaskLayer::placeTipClear);
}

// Adds to the list until the next markControl clears it. It may be called before there is a tip;
// the node is then heeded when one comes.
void MaskLayer::keepTipClearOf(engine::Node& node) {
    keptClear_.emplace_back(&node);
    placeTipClear();
}

// A tip must not hide what it points at.
void MaskLayer::placeTipClear(float) {
    engine::Node* tip = getChildByTag(kTipTag);
    // With the tip gone, the schedule ends itself.
    if (!tip) return unschedule(&MaskLayer::placeTipClear);
    std::vector<engine::Rect> boxes;
    // Nodes that no longer exist are passed over.
    for (const auto& kept : keptClear_)
        if (const engine::Node* node = kept.get()) boxes.push_back(boxOf(*node));
    if (boxes.empty()) return;
    const engine::Size screen = contentSize();
    const engine::Vec2 by =
        moveClear(tip->boundingBox(), boxes, {0, 0, screen.width, screen.height});
    // A tip spanning x 100 to 300 and y 100 to 200 over a control at x 250 to 350, y 130 to 230
    // can go 56 left or 76 down, clearance of 6 included, so it goes left. Once clear, the move is
    // zero and the tip rests; it doesn't return if the control shrinks.
    if (by.x != 0 || by.y != 0) tip->setPosition(tip->position() + by);
}

// Gives the box in the mask's space, the same one the tip's bounding box is in. The minimum and
// absolute values keep the size positive for a mirrored node, whose corners come out swapped.
engine::Rect MaskLayer::boxOf(const engine::Node& node) const {
    const engine::Size size = node.contentSize();
    const engine::Vec2 a = convertToNodeSpace(node.convertToWorldSpace({0, 0}));
    const engine::Vec2 b = convertToNodeSpace(node.convertToWorldSpace({size.width, size.height}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A tip beside a control near the edge would stand partly off the screen: it moves in.
void MaskLayer::keepOnScreen(engine::Node& tip) const {
    const engine::Rect box = tip.boundingBox();
    const engine::Size screen = contentSize();
    // On a screen 960 wide, a box from 850 to 1000 gives -40 and one starting at -30 gives 30. A
    // box that sticks out on both sides is lined up with the left edge.
    const float dx = box.minX() < 0 ? -box.minX() : std::min(0.f, screen.width - box.maxX());
    const float dy = box.minY() < 0 ? -box.minY() : std::min(0.f, screen.height - box.maxY());
    tip.setPosition(tip.position().x + dx, tip.position().y + dy);
}

// Hides the blocking button along with the marks, unlike markControl with null. The schedule has
// to be stopped by hand, because the tip remains a child and would keep it going.
void MaskLayer::cancelMark() {
    animateMarks(false);
    unschedule(&MaskLayer::placeTipClear);
    setVisible(false);
}

void MaskLayer::resetCircle2Scale() {
    circle2_->setScale(kCircle2Smallest);
}

}  // namespace game
