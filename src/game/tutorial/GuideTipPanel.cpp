/*
 * Builds a tutorial tip page as one window-sized button whose pieces are children of a background
 * sprite, and plays its entrance and exit. create runs init, which has to make the background
 * first because the assistant, the picture and the next button are all added to it. The owner sets
 * a delegate and calls show. A press on next starts the exit animations together with a timer on
 * the panel, and when the timer ends the delegate is told.
 */
#include "game/tutorial/GuideTipPanel.h"

#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

constexpr const char* kEmpty = "jingjichang/jjc_emp.png";
constexpr const char* kBackground = "guide/guide_bg.png";
constexpr const char* kAssistant = "guide/guide_girl_android.png";
constexpr const char* kNext = "guide/guide_blue_next.png";
constexpr const char* kNextPressed = "guide/guide_blue_next1.png";
// The fade out is shorter than the slide, so the page is already dark-free when the slide, and
// with it the exit, ends.
constexpr float kSlideSeconds = 0.3f, kFadeInSeconds = 0.3f, kFadeOutSeconds = 0.2f;
// Where the pieces come to rest, in the background's points.
constexpr engine::Vec2 kAssistantAt{757, 302}, kPictureAt{356, 375}, kNextAt{420, 285};

engine::Size windowSize() {
    return engine::Director::instance().winSize();
}

// Off the left edge, or the right one, at the same height.
engine::Vec2 offLeft(const engine::Node& node) {
    // A whole width beyond the edge, not half, so the node is out of view wherever its anchor
    // lies: one 300 wide goes to x = -300.
    return {-node.contentSize().width, node.position().y};
}
engine::Vec2 offRight(const engine::Node& node) {
    return {windowSize().width + node.contentSize().width, node.position().y};
}

}  // namespace

// Null when init fails; the local reference then lets go of the unfinished panel.
engine::Ref<GuideTipPanel> GuideTipPanel::create(std::string_view picture) {
    auto panel = engine::Ref<GuideTipPanel>::adopt(new GuideTipPanel);
    return panel->init(picture) ? panel : nullptr;
}

// Fails only if the base button does. Missing pictures just leave their piece out.
bool GuideTipPanel::init(std::string_view picture) {
    if (!ControlButton::init()) return false;
    for (auto state : {engine::ControlState::highlighted, engine::ControlState::disabled})
        if (auto empty = engine::NineSliceSprite::create(kEmpty))
            setBackgroundForState(empty, state);
    // All pieces are descendants of this button, so a press anywhere would otherwise zoom the
    // entire page.
    setZoomOnTouchDown(false);
    setAnchorPoint({0, 0});
    setPreferredSize(windowSize());
    addBackground();
    if (auto assistant = engine::Sprite::create(kAssistant)) {
        background_->addChild(assistant, 0, kAssistantTag);
        slideIn(assistant, {windowSize().width + assistant->contentSize().width, kAssistantAt.y},
                kAssistantAt);
    }
    if (auto tip = picture.empty() ? nullptr : engine::Sprite::create(picture)) {
        background_->addChild(tip, 0, kPictureTag);
        slideIn(tip, {-tip->contentSize().width, kPictureAt.y}, kPictureAt);
    }
    addNextButton();
    return true;
}

// Always leaves background_ set, with an empty sprite if the picture is missing, since later code
// uses it without a check.
void GuideTipPanel::addBackground() {
    auto background = engine::Sprite::create(kBackground);
    if (!background) background = engine::Sprite::create();
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(windowSize().width / 2, windowSize().height / 2);
    // The empty substitute has no width to divide by. A 960 wide picture in a 1200 wide window is
    // scaled by 1.25 in both directions.
    if (background->contentSize().width > 0)
        background->setScale(windowSize().width / background->contentSize().width);
    background->setOpacity(0);
    background->runAction(engine::FadeIn::create(kFadeInSeconds));
    addChild(background, 0, kBackgroundTag);
    background_ = background;
}

// The start position must be set before the action runs, because MoveTo travels from wherever the
// node stands.
void GuideTipPanel::slideIn(engine::Node* node, engine::Vec2 from, engine::Vec2 to) {
    node->setPosition(from);
    node->runAction(engine::MoveTo::create(kSlideSeconds, to));
}

// The button exists even without its face picture, because it is the only way on from the page.
void GuideTipPanel::addNextButton() {
    auto face = engine::NineSliceSprite::create(kNext);
    auto next = face ? engine::ControlButton::create(face) : engine::ControlButton::create();
    if (face) next->setPreferredSize(face->contentSize());
    if (auto pressed = engine::NineSliceSprite::create(kNextPressed))
        next->setBackgroundForState(pressed, engine::ControlState::highlighted);
    next->setZoomOnTouchDown(false);
    // The panel is itself a button lying under this one, so next has a priority of its own,
    // separate from the panel's.
    next->setTouchPriority(kNextPriority);
    next->addTarget({this, &GuideTipPanel::nextButtonTapped}, engine::ControlEvent::touchUpInside);
    background_->addChild(next, 1, kNextTag);
    slideIn(next, {-next->contentSize().width, kNextAt.y}, kNextAt);
}

// Without a root layer the panel is not attached and nothing appears. Set the delegate as well,
// because presses are ignored while there is none.
void GuideTipPanel::show() {
    if (engine::Node* root = ui::ScreenHost::current().rootLayer()) root->addChild(this, kZOrder);
    setTouchPriority(kTouchPriority);
}

// Everything slides out the way it came; a second press meanwhile changes nothing, so one
// page never advances the tutorial twice.
void GuideTipPanel::nextButtonTapped(engine::Control*) {
    if (!delegate_ || leaving_) return;
    // Never reset, so a panel serves for one showing.
    leaving_ = true;
    background_->runAction(engine::FadeOut::create(kFadeOutSeconds));
    if (engine::Node* assistant = background_->getChildByTag(kAssistantTag))
        assistant->runAction(engine::MoveTo::create(kSlideSeconds, offRight(*assistant)));
    // A tip created without a picture has no child with kPictureTag, hence the check.
    for (int tag : {kPictureTag, kNextTag})
        if (engine::Node* piece = background_->getChildByTag(tag))
            piece->runAction(engine::MoveTo::create(kSlideSeconds, offLeft(*piece)));
    // Waits exactly as long as the pieces slide, so the delegate hears of it only once they are
    // out of view.
    runAction(engine::Sequence::create({engine::DelayTime::create(kSlideSeconds),
                                        engine::CallFunc::create([this] { remove(); })}));
}

// Detaches nothing itself; it only reports. The extra reference keeps the panel alive to the end
// of the call if the delegate drops the last one, and the delegate is checked again because it may
// have been cleared during the slide.
void GuideTipPanel::remove() {
    const engine::Ref<GuideTipPanel> keep(this);
    if (delegate_) delegate_->guideTipPanelDidTapNext(this);
}

}  // namespace game
