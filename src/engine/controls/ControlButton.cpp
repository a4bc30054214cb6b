/*
 * Draws a button from per-state tables of titles, colours, sizes and backgrounds, and turns one
 * finger's touches into control events. Setters store a value and call needsLayout, which reads
 * the current state, fills the label, sizes the button and shows one background. The touch methods
 * change the highlight, which leads back to needsLayout through Control::setHighlighted, and then
 * send the event. The label must exist before titles or fonts are set, so init has to succeed
 * first.
 */
#include "engine/controls/ControlButton.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDefaultTitleSize = 22;
// Room around a title when nothing else fixes the size.
constexpr float kMarginX = 24, kMarginY = 12;
constexpr float kZoom = 1.1f;
}  // namespace

Ref<ControlButton> ControlButton::create() {
    auto button = Ref<ControlButton>::adopt(new ControlButton());
    return button->init() ? button : nullptr;
}

Ref<ControlButton> ControlButton::create(std::string_view title, std::string_view font,
                                         float size) {
    auto button = create();
    if (!button) return nullptr;
    button->setTitleFont(font);
    button->setTitleSizeForState(size, ControlState::normal);
    button->setTitleForState(title, ControlState::normal);
    return button;
}

Ref<ControlButton> ControlButton::create(NineSliceSprite* background) {
    auto button = create();
    if (button) button->setBackgroundForState(background, ControlState::normal);
    return button;
}

bool ControlButton::init() {
    if (!Control::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    label_ = Label::create("", "", kDefaultTitleSize);
    if (!label_) return false;
    label_->setAnchorPoint({0.5f, 0.5f});
    Node::addChild(label_, 1, 0);
    needsLayout();
    return true;
}

template <class Map>
auto ControlButton::lookUp(const Map& map, ControlState state) -> decltype(&map.begin()->second) {
    // Tries the state's own entry, then the normal one, then gives null so that the caller
    // supplies a default. An entry counts even when its value is empty: a highlighted title of ""
    // hides the normal title. The pointer leads into the map and is good only while that entry
    // stays.
    auto found = map.find(state);
    if (found == map.end()) found = map.find(ControlState::normal);
    return found == map.end() ? nullptr : &found->second;
}

void ControlButton::setTitleForState(std::string_view title, ControlState state) {
    titles_[state] = title;
    needsLayout();
}

const std::string& ControlButton::titleForState(ControlState state) const {
    static const std::string none;
    const auto* title = lookUp(titles_, state);
    return title ? *title : none;
}

void ControlButton::setTitleColorForState(Color3B colour, ControlState state) {
    colours_[state] = colour;
    needsLayout();
}

Color3B ControlButton::titleColorForState(ControlState state) const {
    const auto* colour = lookUp(colours_, state);
    return colour ? *colour : Color3B{};
}

void ControlButton::setTitleSizeForState(float size, ControlState state) {
    sizes_[state] = size;
    needsLayout();
}

float ControlButton::titleSizeForState(ControlState state) const {
    const auto* size = lookUp(sizes_, state);
    return size ? *size : kDefaultTitleSize;
}

void ControlButton::setTitleFont(std::string_view font) {
    label_->setFontName(font);
    needsLayout();
}

void ControlButton::setBackgroundForState(NineSliceSprite* background, ControlState state) {
    // The map's Ref keeps the old sprite alive while it leaves the button, so setting the sprite a
    // state already has simply removes it and adds it again.
    if (auto old = backgrounds_.find(state); old != backgrounds_.end())
        old->second->removeFromParent();
    if (!background) {
        backgrounds_.erase(state);
    } else {
        backgrounds_[state] = background;
        background->setAnchorPoint({0.5f, 0.5f});
        // Stays hidden until showBackground picks it, since the state it belongs to may not be the
        // current one.
        background->setVisible(false);
        Node::addChild(background, 0, 0);
    }
    needsLayout();
}

NineSliceSprite* ControlButton::backgroundForState(ControlState state) const {
    const auto* background = lookUp(backgrounds_, state);
    return background ? background->get() : nullptr;
}

void ControlButton::setPreferredSize(Size size) {
    preferred_ = size;
    needsLayout();
}

Size ControlButton::naturalSize() const {
    // A title measuring 100 by 26 asks for 124 by 38. With a background whose original size is 160
    // by 30 the result is 160 by 38, as each side takes the larger value on its own.
    Size size{label_->contentSize().width + kMarginX, label_->contentSize().height + kMarginY};
    if (const NineSliceSprite* background = backgroundForState(state())) {
        size.width = std::max(size.width, background->originalSize().width);
        size.height = std::max(size.height, background->originalSize().height);
    }
    return size;
}

void ControlButton::needsLayout() {
    if (!label_) return;  // still being made
    const ControlState now = state();
    // Font size and string are set before the size is worked out, because naturalSize measures the
    // label as it stands.
    label_->setFontSize(titleSizeForState(now));
    label_->setString(titleForState(now));
    label_->setColor(titleColorForState(now));
    // Both sides must be positive for the preferred size to count; 200 by 0 falls back to the
    // natural size altogether.
    const Size size = preferred_.width > 0 && preferred_.height > 0 ? preferred_ : naturalSize();
    setContentSize(size);
    label_->setPosition({size.width / 2, size.height / 2});
    showBackground(backgroundForState(now), size);
}

void ControlButton::showBackground(NineSliceSprite* shown, Size size) {
    // Hiding them all first means the sprite shown for the previous state need not be remembered.
    for (const auto& [state, background] : backgrounds_) background->setVisible(false);
    if (!shown) return;
    shown->setVisible(true);
    shown->setPreferredSize(size);
    shown->setPosition({size.width / 2, size.height / 2});
}

void ControlButton::setHighlighted(bool highlighted) {
    // The scale is touched only on a real change, so a repeated highlight cannot zoom twice or
    // record the zoomed scale as the resting one. A button at scale 2 goes to 2.2 and back to 2.
    // The test needs the old flag, so it comes before the base call.
    if (zoomOnTouchDown_ && highlighted != isHighlighted()) {
        if (highlighted) restingScale_ = scale();
        setScale(highlighted ? restingScale_ * kZoom : restingScale_);
    }
    Control::setHighlighted(highlighted);
}

bool ControlButton::touchBegan(Touch& touch) {
    // A touchId_ of -1 means no finger is held; while one is, a second finger is refused.
    if (touchId_ >= 0 || !isTouchInside(touch)) return false;
    touchId_ = touch.id;
    touchInside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::touchDown);
    return true;
}

void ControlButton::touchMoved(Touch& touch) {
    if (touch.id != touchId_) return;
    const bool inside = isTouchInside(touch);
    ControlEvent event = inside ? ControlEvent::touchDragInside : ControlEvent::touchDragOutside;
    // Crossing the edge replaces the plain drag event for that move: a finger sliding off sends
    // touchDragExit once, then touchDragOutside for further moves outside.
    if (inside != touchInside_)
        event = inside ? ControlEvent::touchDragEnter : ControlEvent::touchDragExit;
    touchInside_ = inside;
    // A handler may disable the button in the middle of a press, and later moves must then not
    // light it up again.
    setHighlighted(inside && isEnabled());
    sendActionsForControlEvents(event);
}

void ControlButton::touchEnded(Touch& touch) {
    if (touch.id != touchId_) return;
    // The press is cleared before the event goes out, so handlers find the button released and
    // ready for another touch. Sending comes last because a handler may let go of the button, and
    // its members must not be used after that.
    endTouch();
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::touchUpInside
                                                     : ControlEvent::touchUpOutside);
}

void ControlButton::touchCancelled(Touch& touch) {
    if (touch.id != touchId_) return;
    endTouch();
    sendActionsForControlEvents(ControlEvent::touchCancel);
}

void ControlButton::endTouch() {
    touchId_ = -1;
    touchInside_ = false;
    setHighlighted(false);
}

void ControlButton::report(NodeReport& out) const {
    Control::report(out);
    out.text = titleForState(state());
}

}  // namespace engine
