/*
 * Ties four picture buttons to their modes through one fixed table of tags and images. Loading the
 * page binds the touch handlers, which look the pressed button up in that table to swap its
 * picture. A release inside goes on to openMode, which checks the level and opens either a window
 * or an alert. The levels are read from DataDmc at the moment of the release, not from the reply
 * that filled the page.
 */
#include "game/compete/picker/PickcardView.h"

#include <array>

#include "engine/controls/ControlButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/compete/CompeteWindows.h"
#include "game/data/DataDmc.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

using engine::ControlEvent;

// One button and its two image paths. The tag is the key that both the wiring and the picture swap
// go by.
struct Mode {
    int tag;
    const char* pressed;
    const char* released;
};

// wirePressHandlers walks this table and nothing else, so a button without an entry here reacts to
// no touch.
constexpr std::array kModes{
    Mode{PickcardView::kCaddyButton, "game_pic/xuanxiangka/xxk_button_left2.png",
         "game_pic/xuanxiangka/xxk_button_left1.png"},
    Mode{PickcardView::kArenaButton, "game_pic/xuanxiangka/xxk_button_up2.png",
         "game_pic/xuanxiangka/xxk_button_up1.png"},
    Mode{PickcardView::kKingButton, "game_pic/xuanxiangka/xxk_button_right2.png",
         "game_pic/xuanxiangka/xxk_button_right1.png"},
    Mode{PickcardView::kEliteButton, "game_pic/xuanxiangka/xxk_button_right4.png",
         "game_pic/xuanxiangka/xxk_button_right3.png"},
};

// The refusal texts spell out the levels 20 and 40, so they have to change together with
// kArenaGate and kKingGate.
constexpr const char* kArenaRefusal = "亲，您还没到达20级，无法进入竞技场";
constexpr const char* kKingRefusal = "亲，您还没到达40级，无法进入王者挑战";

// Null for a null control and for a tag outside the table.
const Mode* modeOf(const engine::Control* control) {
    if (!control) return nullptr;
    for (const Mode& mode : kModes)
        if (mode.tag == control->tag()) return &mode;
    return nullptr;
}

// A missing record or key reads as level 0.
int levelIn(const engine::Dictionary* info) {
    return info ? info->intValue("level") : 0;
}

// The role's level gates the caddies and the arena; the king challenge goes by the manager's
// record instead.
int roleLevel() {
    return levelIn(DataDmc::curDataDmc()->getRoleInfo());
}

}  // namespace

PickcardView::~PickcardView() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void PickcardView::reloadControls(engine::Dictionary* data) {
    wirePressHandlers();
    PanelPage::reloadControls(data);
}

// Removing before adding keeps one binding of each, however often the page reloads. A press
// the system takes away (a call, a gesture) lets go of the picture as one slid off does.
void PickcardView::wirePressHandlers() {
    // A release inside does not restore the released picture, because the picker closes right
    // after it.
    const std::array<std::pair<ControlEvent, void (PickcardView::*)(engine::Control*)>, 4> wiring{{
        {ControlEvent::touchUpInside, &PickcardView::upInsideState},
        {ControlEvent::touchDown, &PickcardView::HighlightState},
        {ControlEvent::touchUpOutside, &PickcardView::upOutsideState},
        {ControlEvent::touchCancel, &PickcardView::upOutsideState},
    }};
    for (const Mode& mode : kModes) {
        // A button the layout lacks is skipped, and the others are still wired.
        auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(mode.tag));
        if (!button) continue;
        for (const auto& [event, method] : wiring) {
            const engine::ControlHandler handler(this, method);
            button->removeTarget(handler, event);
            button->addTarget(handler, event);
        }
    }
}

// The whole reply handling: only the login summary fills the page, failures show their text.
int PickcardView::Callback(int tag, engine::Dictionary* reply, int result) {
    // A failure of whichever command is shown; a success without a reply changes nothing.
    if (result != 0)
        PanelPage::onFailed(tag, result);
    else if (tag == msg::AutoManagerAllLoginInfo && reply)
        reloadControls(reply);
    return 0;
}

void PickcardView::HighlightState(engine::Control* sender) {
    showPicture(sender, true);
}

void PickcardView::upOutsideState(engine::Control* sender) {
    showPicture(sender, false);
}

void PickcardView::showPicture(engine::Control* sender, bool pressed) {
    const Mode* mode = modeOf(sender);
    if (!mode) return;
    // The button tagged 203 has its picture at 203 - 100 = 103.
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(mode->tag - kPictureOffset));
    engine::Texture* texture = engine::Director::instance().textureCache().addImage(
        pressed ? mode->pressed : mode->released);
    // If the image cannot be loaded, the sprite keeps the texture it has.
    if (picture && texture) picture->setTexture(texture);
}

void PickcardView::upInsideState(engine::Control* sender) {
    // Opening another screen or closing this one may drop the last outside reference to the
    // picker; this one keeps the object alive until the method returns.
    const engine::Ref<PickcardView> keep(this);
    if (sender) openMode(sender->tag());
    close(false);
}

void PickcardView::openMode(int tag) {
    switch (tag) {
        case kCaddyButton:
            // The caddies share the arena's gate and its text: level 19 is refused, level 20 gets
            // in.
            if (roleLevel() < kArenaGate) return refuse(kArenaRefusal);
            return openCaddyWindow();
        case kArenaButton:
            if (roleLevel() < kArenaGate) return refuse(kArenaRefusal);
            return openArenaWindow();
        case kKingButton: {
            const engine::Dictionary* manager = DataDmc::curDataDmc()->getManagerInfo();
            // Without a manager record nothing opens and no alert appears, whereas a missing role
            // record reads as level 0 and is refused with a text.
            if (!manager) return;
            if (levelIn(manager) < kKingGate) return refuse(kKingRefusal);
            return openCompeteWindow(kKingChallengeLayout);
        }
        // The elite instances have no level gate here.
        case kEliteButton:
            return openCompeteWindow(kEliteInstancesLayout);
        default:
            return;
    }
}

// The alert outlives the picker; both its buttons only close it.
void PickcardView::refuse(const char* text) {
    auto alert = ui::AlertPanel::create(text, true);
    if (!alert) return;
    alert->setTarget(this);
    alert->show();
}

}  // namespace game
