/*
 * Builds a window round a layout page, shows it on the screen host's root layer and takes it down
 * again. One form stands in a frame or on an unseen backing, the other carries a tag or a notice
 * key and has no close button of its own. The page gives the window its size, so it is read before
 * anything is placed by that size. Showing attaches and scales the window before the page loads
 * its data, then registers it and settles it among the other windows; closing leaves the host
 * first, tells the page, and lets the remaining windows settle last.
 */
#include "ui/page/Panel.h"

#include <algorithm>

#include "engine/core/TextNumber.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/PanelPage.h"
#include "ui/page/PanelScale.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/WindowStack.h"

namespace ui {

using engine::ControlButton;
using engine::ControlEvent;
using engine::NineSliceSprite;
using engine::Ref;
using engine::Size;

namespace {

constexpr engine::Insets kFrameInsets{53, 18, 103, 103};
constexpr const char* kFramedBackground = "tongyong/ty_window_bg.png";
constexpr const char* kEmptyPicture = "jingjichang/jjc_emp.png";
constexpr const char* kCloseNormal = "tongyong/ty_button_close1.png";
constexpr const char* kCloseHighlighted = "tongyong/ty_button_close2.png";
// The close button's top right corner stands out of the window's top right corner.
constexpr float kCloseOutRight = 19, kCloseOutUp = 17;
// The close button keeps this much of the screen around it, so that its ring is never cut
// by the screen's edge.
constexpr float kCloseClearance = 6;
constexpr int kCloseZOrder = 10;
// The lower number is served first: buttons at -3 come ahead of the backing at -2.
constexpr int kNoticeTouchPriority = -3, kNoticeBackingPriority = -2;

// The tagged form: a second text that starts with a digit 1 to 9.
bool isTag(std::string_view second) {
    return !second.empty() && second.front() >= '1' && second.front() <= '9';
}

// Gives null when no button can be made, so callers check before placing it.
Ref<ControlButton> backingButton(std::string_view picture, engine::Insets insets, Size size) {
    auto button = ControlButton::create(NineSliceSprite::create(picture, insets));
    if (!button) return nullptr;
    button->setZoomOnTouchDown(false);
    button->setPreferredSize(size);
    return button;
}

}  // namespace

// Null without the normal picture; without the highlighted one the button still works and keeps
// its normal look when pressed.
Ref<ControlButton> createButton(std::string_view normal, std::string_view highlighted) {
    auto background = NineSliceSprite::create(normal);
    if (!background) return nullptr;
    auto button = ControlButton::create(background);
    if (!highlighted.empty())
        if (auto pressed = NineSliceSprite::create(highlighted))
            button->setBackgroundForState(pressed, engine::ControlState::highlighted);
    button->setPreferredSize(background->originalSize());
    button->setTitleSizeForState(22, engine::ControlState::normal);
    button->setZoomOnTouchDown(false);
    return button;
}

Ref<Panel> Panel::create() {
    auto panel = Ref<Panel>::adopt(new Panel);
    return panel->init() ? panel : nullptr;
}

Ref<Panel> Panel::create(std::string_view layout) {
    auto panel = Ref<Panel>::adopt(new Panel);
    return panel->init(layout) ? panel : nullptr;
}

Ref<Panel> Panel::create(std::string_view layout, std::string_view second) {
    auto panel = Ref<Panel>::adopt(new Panel);
    return panel->init(layout, second) ? panel : nullptr;
}

// A window takes the touches of what lies on it before any window under it.
Panel::Panel() {
    setTouchWindow(true);
}

Panel::~Panel() = default;

bool Panel::init() {
    return Layer::init();
}

// Only records the page. A subclass that builds its own content, as InfoPanel does, adds it as a
// child and sizes the frame itself.
void Panel::setPage(PanelPage* page) {
    page_ = page;
}

// Fails when the layout does not read or its root is not a PanelPage; the panel name is set either
// way.
bool Panel::readPage(std::string_view layout) {
    panelName_ = layout;
    // The new Ref takes hold within the same expression as the temporary that owns the node; a raw
    // pointer kept past it could dangle.
    auto page = Ref<PanelPage>(dynamic_cast<PanelPage*>(nodeFromCcb(layout).get()));
    if (!page) return false;
    page_ = page;
    // Must precede the frame, the close button and the notice backing, which are all placed by
    // this size.
    setContentSize(page->contentSize());
    return true;
}

// A layout that fails to read still gives true: the window then has no page, frame or close
// button, which is why the other methods test page_ and closeButton_.
bool Panel::init(std::string_view layout) {
    if (!init()) return false;
    setIgnoreAnchorPointForPosition(false);
    if (readPage(layout)) {
        addFrame(page_->getShowsFrame());
        if (page_->getShowsFrame()) addCloseButton();
        page_->setAnchorPoint({0, 0});
        addChild(page_, 1);
        // The parts are hidden, not left out: closeButtons() still lists the close button, while
        // fittedScale() and windowFrame() pass over what is not visible.
        if (!page_->showsWindow()) {
            if (closeButton_) closeButton_->setVisible(false);
            if (Node* background = getChildByTag(kWindowBackgroundTag))
                background->setVisible(false);
        }
    }
    layoutName_ = layout;
    return true;
}

void Panel::addFrame(bool framed) {
    auto background =
        backingButton(framed ? kFramedBackground : kEmptyPicture, kFrameInsets, contentSize());
    if (!background) return;
    // Tells a real frame from the empty backing, as both carry the same tag; windowFrame() relies
    // on it.
    framedWindow_ = framed;
    background->setAnchorPoint({0, 0});
    // No action: it only keeps the touches on the window from reaching what lies below.
    addChild(background, 0, kWindowBackgroundTag);
}

void Panel::addCloseButton() {
    closeButton_ = createButton(kCloseNormal, kCloseHighlighted);
    if (!closeButton_) return;
    closeButton_->setAnchorPoint({1, 1});
    // With the anchor at its top right, the button on a 600 by 400 window has that corner at (619,
    // 417).
    closeButton_->setPosition(contentSize().width + kCloseOutRight,
                              contentSize().height + kCloseOutUp);
    closeButton_->addTarget({this, &Panel::closeFromButton}, ControlEvent::touchUpInside);
    closeButton_->setTouchPriority(0);
    addChild(closeButton_, kCloseZOrder, kCloseButtonTag);
}

bool Panel::init(std::string_view layout, std::string_view second) {
    if (!init()) return false;
    if (readPage(layout)) {
        page_->setAnchorPoint({0, 0});
        addChild(page_);
        // "7" becomes the window's tag 7; a text such as "0" or "notice" is kept as a notice key
        // and brings the full-screen backing.
        if (isTag(second))
            setTag(engine::parseInt(second));
        else
            addNoticeBacking(second);
    }
    layoutName_ = layout;
    return true;
}

// A full-screen modal backing under the page; the page's buttons take their touches first,
// and its "bg" is stretched so that, once the window is scaled, it spans the screen.
void Panel::addNoticeBacking(std::string_view key) {
    Node* root = ScreenHost::current().rootLayer();
    const Size screen = root ? root->contentSize() : engine::Director::instance().winSize();
    auto backing = backingButton(kEmptyPicture, {}, screen);
    if (backing) {
        backing->setAnchorPoint({0.5f, 0.5f});
        backing->setPosition(contentSize().width / 2, contentSize().height / 2);
        addChild(backing, 0, kNoticeBackingTag);
    }
    setTouchPriority(kNoticeTouchPriority);
    for (const auto& child : page_->children())
        if (auto* button = dynamic_cast<ControlButton*>(child.get()))
            button->setTouchPriority(kNoticeTouchPriority);
    // The window's own scale is divided out. With a screen 1280 wide, a window 640 wide and scale
    // 0.8 this gives 2.5, and 640 * 2.5 * 0.8 is 1280 again. The width test keeps the division
    // from zero.
    if (Node* bg = page_->getControlByName("bg"); bg && contentSize().width > 0)
        bg->setScaleX(screen.width / contentSize().width / getPanelScale());
    if (backing) backing->setTouchPriority(kNoticeBackingPriority);
    // The page was added before the backing at the same depth, so it has to be raised to lie above
    // it.
    reorderChild(page_, 1);
    // Handed to the page by startPage(), once the window is shown.
    noticeKey_ = key;
}

// Without a root layer the window is placed by the director's size but attached to nothing, and
// settleStack() has no parent to work on.
void Panel::show() {
    Node* root = ScreenHost::current().rootLayer();
    const Size screen = root ? root->contentSize() : engine::Director::instance().winSize();
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(screen.width * 0.5f, screen.height * 0.5f);
    placeHeaderRule(*this);
    if (root) root->addChild(this, underWindows_ ? kUnderWindowsZOrder : zOrder());
    setScale(fittedScale(screen));
    // Comes after attaching and scaling, so the page sets itself up inside a placed window. With
    // loadsPageOnShow_ off, the page is not started here.
    if (page_ && loadsPageOnShow_) startPage();
    ScreenHost::current().registerPanel(this);
    settleStack();
}

void Panel::settleStack() {
    if (!parent()) return;
    keepLabelsBelowWhole(*this);
    letPassingLinesGiveWay(*parent());
    settleCloseButtons(*parent());
}

// Null parts are skipped, and a list with nothing else in it records no piece.
void Panel::keepPieceWhole(const std::vector<Node*>& parts) {
    PieceKeptWhole piece;
    for (Node* part : parts)
        if (part) piece.parts.push_back({part});
    if (!piece.parts.empty()) wholePieces_.push_back(std::move(piece));
}

// The frame that is really drawn: the window's own framed background, else a visible nine-slice
// that the page tags as its frame. Null when there is neither.
const engine::Node* Panel::windowFrame() const {
    if (const Node* background = getChildByTag(kWindowBackgroundTag);
        framedWindow_ && background && background->isVisible())
        return background;
    const Node* own = page_ ? page_->getChildByTag(kWindowFrameTag) : nullptr;
    return own && own->isVisible() && dynamic_cast<const NineSliceSprite*>(own) ? own : nullptr;
}

// Unlike windowFrame(), this takes the empty backing too, and falls back to the page itself; it is
// null only without a page.
const engine::Node* Panel::frameNode() const {
    if (const Node* background = getChildByTag(kWindowBackgroundTag);
        background && background->isVisible())
        return background;
    return page_.get();
}

namespace {

// An untitled button of the page bound to closing it: a close picture of the layout's own.
bool closesPage(engine::Node& node) {
    auto* button = dynamic_cast<ControlButton*>(&node);
    const ControlConfigure* config = configureOf(&node);
    if (!button || !config || !button->titleForState(engine::ControlState::normal).empty())
        return false;
    for (const auto& action : config->getActions())
        if (action.actionName == "close" || action.actionName == "onClose") return true;
    return false;
}

// Goes depth first through the whole tree. The static cast holds because closesPage() is true only
// for a ControlButton.
void collectClosing(engine::Node& node, std::vector<ControlButton*>& found) {
    if (closesPage(node)) found.push_back(static_cast<ControlButton*>(&node));
    for (const auto& child : node.children()) collectClosing(*child, found);
}

}  // namespace

// The window's own button comes first, then the page's. Hidden ones are included, so callers test
// visibility themselves.
std::vector<ControlButton*> Panel::closeButtons() const {
    std::vector<ControlButton*> found;
    if (closeButton_) found.push_back(closeButton_.get());
    if (page_) collectClosing(*page_, found);
    return found;
}

// Buttons hidden by coverCloseButtons() still count; by visibility alone a covered window would
// seem to have none.
bool Panel::hasCloseToShow() const {
    if (!coveredCloses_.empty()) return true;
    for (ControlButton* button : closeButtons())
        if (button->isVisible()) return true;
    return false;
}

// Only buttons visible at the time are remembered, so uncovering does not reveal one hidden for
// another reason, and covering twice adds no duplicates. The references are weak: a button that
// went meanwhile is skipped.
void Panel::coverCloseButtons(bool covered) {
    if (!covered) {
        for (const auto& weak : coveredCloses_)
            if (const Ref<ControlButton> button = weak.lock()) button->setVisible(true);
        coveredCloses_.clear();
        return;
    }
    for (ControlButton* button : closeButtons())
        if (button->isVisible()) {
            button->setVisible(false);
            coveredCloses_.emplace_back(button);
        }
}

// The frame with the close button where it stands out of the window's corner.
float Panel::fittedScale(Size screen) const {
    const float scale = getPanelScale();
    if (!closeButton_ || !closeButton_->isVisible()) return scale;
    const engine::Rect button = closeButton_->boundingBox();
    // On a 600 by 400 window with the button's corner at (619, 417), the clearance of 6 takes the
    // box to 625 by 423. Left and bottom drop below 0 only when the button reaches past those
    // edges.
    const engine::Rect close{button.x - kCloseClearance, button.y - kCloseClearance,
                             button.width + 2 * kCloseClearance,
                             button.height + 2 * kCloseClearance};
    const float left = std::min(0.f, close.minX()), bottom = std::min(0.f, close.minY());
    const engine::Rect box{left, bottom, std::max(contentSize().width, close.maxX()) - left,
                           std::max(contentSize().height, close.maxY()) - bottom};
    return fitOnScreen(scale, contentSize(), box, screen);
}

void Panel::startPage() {
    // Keeps the page alive through the calls below, even if one of them makes the window let go of
    // it.
    const Ref<PanelPage> page(page_);
    // The key goes in before setup and loading, so that both can read it.
    if (!noticeKey_.empty()) {
        auto data = engine::Dictionary::create();
        data->setText(kNoticePanelKey, noticeKey_);
        page->setRootDict(data);
    }
    page->setupOtherSettings();
    page->loadPageData();
}

void Panel::close(bool) {
    // Leaving the host and the parent can drop the last other references; this one keeps the
    // window valid to the end of the method.
    const Ref<Panel> keep(this);
    ScreenHost& host = ScreenHost::current();
    if (Node* root = host.rootLayer()) root->removeChildByTag(kClosingOverlayTag);
    host.finishOperatingControl(closeButton_);
    host.removePanel(this);
    if (const Ref<PanelPage> page = page_) {
        // The delegate hears of the closing before the page does, while the window is still
        // attached to its parent.
        if (PanelDelegate* delegate = page->getDelegtate()) delegate->detailPanelDidClose(page);
        page->panelDidClose();
    }
    closeWithAni();
}

void Panel::closeWithAni() {
    // A removed node lives on to the end of the frame, so the window and its page go after
    // the event that closed them.
    const Ref<Node> root(parent());
    // The parent is read beforehand, since it can't be reached from the window after this. The
    // settling below must follow the removal, so that this window no longer counts among the
    // root's children.
    removeFromParent();
    if (!root) return;
    // What it covered shows again: the windows above that keep clear of it settle anew.
    keepWindowsOffLabelsBelow(*root);
    settleCloseButtons(*root);
}

void Panel::closeAniStep1() {
    auto cover = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 255});
    if (!cover) return;
    cover->setContentSize(contentSize());
    // Depth 100 puts the cover above the page at 1 and the close button at 10.
    addChild(cover, 100, kWindowBackgroundTag);
    setAnchorPoint({0.5f, 0.5f});
}

}  // namespace ui
