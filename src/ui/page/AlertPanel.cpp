/*
 * Builds the modal message box and carries it from creation to the callback on closing. init() has
 * to come first, since it makes the frame that initWithTitle() measures to place the message and
 * the buttons. show() puts the panel on the root layer and registers it with the screen host;
 * where getPage() gives a page, it also scales that page and loads its data. A tapped button comes
 * back through close(), which runs the target's action before the base class closes the panel.
 */
#include "ui/page/AlertPanel.h"

#include "engine/scene/Director.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/PanelPage.h"
#include "ui/page/PanelScale.h"
#include "ui/page/ScreenHost.h"
#include "ui/text/ChatLabel.h"

namespace ui {

using engine::ControlEvent;
using engine::NineSliceSprite;
using engine::Ref;
using engine::Size;

namespace {

constexpr const char* kFramePicture = "tongyong/ty_bg_lv3.png";
constexpr engine::Insets kFrameInsets{8, 8, 206, 25};
constexpr const char* kBackingPicture = "jingjichang/jjc_emp.png";
constexpr engine::Insets kBackingInsets{53, 18, 103, 103};
constexpr const char* kButtonNormal = "tongyong/ty_button_big3.png";
constexpr const char* kButtonPressed = "tongyong/ty_button_big3_2.png";
constexpr const char* kOkTitle = "确 定";
constexpr const char* kCancelTitle = "取 消";
// The alert's buttons take touches before its backing and before the windows below it.
constexpr int kAlertTouchPriority = -4;
// The message's box: 40 narrower than the frame and 150 lower, for the buttons.
constexpr float kMessageMargin = 40, kMessageRoomBelow = 150, kMessageBelowTop = 30;
constexpr uint8_t kMessageLines = 10;
constexpr float kButtonsAboveBottom = 50, kButtonGap = 20;
constexpr int kMessageFontSize = 22;

// The window's size stands in while there is no root layer, so an alert can be laid out before one
// exists.
Size screenSize() {
    engine::Node* root = ScreenHost::current().rootLayer();
    return root ? root->contentSize() : engine::Director::instance().winSize();
}

}  // namespace

Ref<AlertPanel> AlertPanel::create(std::string_view message, bool withCancel) {
    auto alert = Ref<AlertPanel>::adopt(new AlertPanel);
    // Stops at the first failure: initWithTitle() does not run after a failed init(), and the
    // caller gets null for either.
    return alert->init() && alert->initWithTitle(message, nullptr, withCancel) ? alert : nullptr;
}

bool AlertPanel::init() {
    if (!Panel::init()) return false;
    // show() centres the panel through an anchor point of 0.5, which counts only while the
    // position honours the anchor.
    setIgnoreAnchorPointForPosition(false);
    const Size screen = screenSize();
    setContentSize(screen);
    // Failing to make the frame does not fail init(); initWithTitle() is the one that returns
    // false without it.
    bgSprite_ = NineSliceSprite::create(kFramePicture, kFrameInsets);
    if (bgSprite_) {
        bgSprite_->setAnchorPoint({0.5f, 0.5f});
        bgSprite_->setPosition(screen.width / 2, screen.height / 2);
        addChild(bgSprite_);
    }
    // No action: it only takes the touches that fall outside the alert's buttons.
    auto backing =
        engine::ControlButton::create(NineSliceSprite::create(kBackingPicture, kBackingInsets));
    if (!backing) return false;
    backing->setZoomOnTouchDown(false);
    backing->setAnchorPoint({0, 0});
    backing->setPreferredSize(screen);
    // By this tag initWithTitle() finds the backing again, and the header rule leaves it out of
    // the boxes it avoids.
    addChild(backing, 0, kNoticeBackingTag);
    return true;
}

bool AlertPanel::initWithTitle(std::string_view message, engine::Dictionary*, bool withCancel) {
    if (!bgSprite_) return false;
    addMessage(message);
    addButtons(withCancel);
    if (Node* backing = getChildByTag(kNoticeBackingTag))
        static_cast<engine::ControlButton*>(backing)->setTouchPriority(kAlertTouchPriority);
    return true;
}

void AlertPanel::addMessage(std::string_view message) {
    const Size frame = bgSprite_->contentSize();
    const engine::Vec2 centre = bgSprite_->position();
    auto label = ChatLabel::create(static_cast<int>(frame.width - kMessageMargin), kMessageLines,
                                   kMessageFontSize, "Helvetica");
    if (!label) return;
    label->setContentSize({frame.width - kMessageMargin, frame.height - kMessageRoomBelow});
    label->ContentParser(message);
    // The width is known only once the text is parsed. Shifting by half of it centres a message
    // narrower than its box: 301 wide is cut to 150, so with the centre at 320 the label goes to x
    // 170.
    const int halfWidth = static_cast<int>(label->laidOutSize().width) / 2;
    label->setPosition(centre.x - static_cast<float>(halfWidth),
                       centre.y + frame.height / 2 - kMessageBelowTop);
    addChild(label);
}

void AlertPanel::addButtons(bool withCancel) {
    const Size screen = contentSize();
    const Size frame = bgSprite_->contentSize();
    // Measured up from the frame's lower edge: a frame 300 high centred at 480 has that edge at
    // 330, which puts the buttons at 380.
    const float y = bgSprite_->position().y - frame.height / 2 + kButtonsAboveBottom;
    auto ok = createButton(kButtonNormal, kButtonPressed);
    if (!ok) return;
    const float okWidth = ok->contentSize().width;
    float okX = screen.width / 2;
    if (withCancel) {
        // On a screen 640 wide with a button 160 wide, OK goes to 320 - 80 - 20 = 220 and cancel
        // to 420. Alone, OK stays at 320.
        okX = screen.width / 2 - okWidth / 2 - kButtonGap;
        auto cancel = createButton(kButtonNormal, kButtonPressed);
        cancel->setPosition(screen.width / 2 + okWidth / 2 + kButtonGap, y);
        cancel->setTitleForState(kCancelTitle, engine::ControlState::normal);
        cancel->setTouchPriority(kAlertTouchPriority);
        cancel->addTarget({this, &AlertPanel::cancelButtonAction}, ControlEvent::touchUpInside);
        addChild(cancel);
    }
    ok->setTitleForState(kOkTitle, engine::ControlState::normal);
    ok->addTarget({this, &AlertPanel::acceptButtonAction}, ControlEvent::touchUpInside);
    ok->setPosition(okX, y);
    ok->setTouchPriority(kAlertTouchPriority);
    addChild(ok);
}

void AlertPanel::show() {
    const Size screen = screenSize();
    setAnchorPoint({0.5f, 0.5f});
    setPosition(screen.width / 2, screen.height / 2);
    // Has to precede the next line: the page takes the scale the panel holds now, before
    // getPanelScale() replaces it.
    if (PanelPage* page = getPage(); page && page->scale() != scale()) page->setScale(scale());
    setScale(getPanelScale());
    ScreenHost& host = ScreenHost::current();
    const int z = host.guideStatus() > 0 ? kAlertZOrderInTutorial : kAlertZOrder;
    if (engine::Node* root = host.rootLayer()) root->addChild(this, z);
    // The page is set up and loaded after the panel joins the root layer, and the Ref holds it
    // through both calls.
    if (const Ref<PanelPage> page = getPage()) {
        page->setupOtherSettings();
        page->loadPageData();
    }
    host.registerPanel(this);
    // Measures the children as they stand, so it follows the scaling and the page's setup. A plain
    // alert gets no rule, because windowFrame() gives null while its picture shows.
    placeHeaderRule(*this);
    settleStack();
}

const engine::Node* AlertPanel::windowFrame() const {
    return bgSprite_ && bgSprite_->isVisible() ? nullptr : Panel::windowFrame();
}

// The last return covers a hidden picture with no page, or no picture at all, so callers must be
// ready for null.
const engine::Node* AlertPanel::frameNode() const {
    if (bgSprite_ && bgSprite_->isVisible()) return bgSprite_.get();
    if (getPage()) return getPage();
    return bgSprite_.get();
}

void AlertPanel::close(bool accept) {
    // Keeps the panel alive to the end of this method, even if the action or Panel::close() drops
    // the last other reference.
    const Ref<AlertPanel> keep(this);
    // Held weakly: a target that went away while the alert was up is not called.
    if (const Ref<engine::Object> target = target_.lock()) {
        if (accept && acceptAction_)
            acceptAction_(target, this);
        else if (cancelAction_)
            cancelAction_(target, this);
    }
    // Runs whether or not an action was called. Coming last, it lets the action still read the
    // alert's command and root dictionary.
    Panel::close(accept);
}

}  // namespace ui
