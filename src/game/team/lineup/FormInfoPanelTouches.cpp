// The line-up screen's touches: a card picked up follows the finger and is dropped on
// another card; a reserve held still in the list comes out as a floating card. The screen
// takes every touch before the page's controls and swallows none.
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "protocol/ids/formation.h"
#include "ui/lists/FormList.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Vec2;

namespace {

constexpr int kLiftedZ = 51, kDroppedZ = 2, kFloatingZ = 52, kLitZ = 50;
constexpr float kLitScale = 0.9f;
constexpr const char* kLitPicture = "zhenrong/zr_frame_light.png";

bool tutorialRunning() {
    return ui::ScreenHost::current().guideStatus() > 0;
}

}  // namespace

Vec2 FormInfoPanel::onPage(const engine::Touch& touch) const {
    const ui::PanelPage* page = getPage();
    return page ? page->convertToNodeSpace(touch.location) : touch.location;
}

FormPlayerCard* FormInfoPanel::cardAt(Vec2 point) const {
    for (const auto& item : *arr1_)
        if (auto* card = dynamic_cast<FormPlayerCard*>(item.get());
            card && card->boundingBox().contains(point))
            return card;
    return nullptr;
}

// The screen goes first for every touch, so it must leave alone those on a window above it
// (its own tactics, mascot and copy pages, an alert).
bool FormInfoPanel::coveredAt(Vec2 world) const {
    const engine::Node* root = parent();
    if (!root) return false;
    const Vec2 point = root->convertToNodeSpace(world);
    bool above = false;
    for (const auto& child : root->children()) {
        if (child.get() == this) {
            above = true;
        } else if (above && child->isVisible() && dynamic_cast<ui::Panel*>(child.get()) &&
                   child->boundingBox().contains(point)) {
            return true;
        }
    }
    return false;
}

bool FormInfoPanel::touchBegan(engine::Touch& touch) {
    if (coveredAt(touch.location)) return false;
    revertLock_ = false;
    skipMascotReload_ = false;
    if (arr1_->empty() || !getPage()) return true;
    curCard_ = nullptr;
    guideMoveLock_ = false;
    FormPlayerCard* card = cardAt(onPage(touch));
    if (!card) return true;
    curCard_ = card;
    if (guideLock_ && ui::ScreenHost::current().isGuideControl(card)) {
        ui::ScreenHost::current().finishOperatingControl(card);
        revertLock_ = guideMoveLock_ = true;
    }
    if (card->parent()) card->parent()->reorderChild(card, kLiftedZ);
    if (!tutorialRunning() && isBenchSuit(card->getSuit())) lightNaturalPositions(card->getDict());
    return true;
}

void FormInfoPanel::touchMoved(engine::Touch& touch) {
    if ((guideLock_ && !guideMoveLock_) || arr1_->empty()) return;
    const Vec2 point = onPage(touch);
    if (curCard_) curCard_->setPosition(point);
    if (moveCard_) {
        moveCard_->setVisible(true);
        moveCard_->setScale(FormPlayerCard::kContentScale);
        moveCard_->setPosition(point);
        return;
    }
    liftReserve(point);
}

// A reserve comes out of the list once the list has selected the row under a resting finger.
void FormInfoPanel::liftReserve(Vec2 point) {
    ui::PanelPage* page = getPage();
    auto* list = page ? page->controlNamed<ui::FormList>("list") : nullptr;
    if (!list || !list->boundingBox().contains(point)) return;
    if (!list->isPressSelected() || list->hasScrolledSincePress()) return;
    const int row = list->selectedIndex();
    moveCard_ = FormPlayerCard::create();
    moveCard_->myReloadData(list->getItems(), row);
    if (!moveCard_->getDict()) return void(moveCard_ = nullptr);
    moveCard_->setVisible(false);
    moveCard_->setSuit(std::to_string(row));
    moveCard_->setPosition(point);
    page->addChild(moveCard_, kFloatingZ);
    lightNaturalPositions(moveCard_->getDict());
}

void FormInfoPanel::touchEnded(engine::Touch& touch) {
    if (!tutorialRunning()) removeLitFrames();
    const Vec2 point = onPage(touch);
    if (moveCard_) return dropReserve(point);
    dropCard(point);
}

void FormInfoPanel::dropReserve(Vec2 point) {
    const engine::Ref<FormPlayerCard> floating = moveCard_;
    moveCard_ = nullptr;
    floating->removeFromParent();
    FormPlayerCard* target = cardAt(point);
    if (!target) return;
    // A second registration waits for the answer to the one before it.
    send(model_.dropReserve(floating->getDict(), target->getSuit(), target->getDict()));
    skipMascotReload_ = true;
    showMascotName();
}

// While an exchange is waiting for its answer a card picked up goes back to its place: the
// answer reloads the page. A load in between (another tab) does not make a second exchange
// possible, as only one may wait.
void FormInfoPanel::dropCard(Vec2 point) {
    if (arr1_->empty() || !curCard_) return;
    const engine::Ref<FormPlayerCard> dragged = curCard_;
    sendHome(dragged);
    if (!isReload_ || requests_.busy(msg::FormExchangePlayer)) return void(curCard_ = nullptr);
    for (const auto& item :
         std::vector<engine::Ref<engine::Object>>(arr1_->begin(), arr1_->end())) {
        auto* card = dynamic_cast<FormPlayerCard*>(item.get());
        if (!card) continue;
        if (card->parent()) card->parent()->reorderChild(card, kDroppedZ);
        if (card == dragged || !card->boundingBox().contains(point)) continue;
        if (dropOn(*card)) return;
        break;
    }
    skipMascotReload_ = false;
    curCard_ = nullptr;
}

// True while the exchange goes to the server (the card stays picked up until it answers).
bool FormInfoPanel::dropOn(FormPlayerCard& target) {
    ui::ScreenHost& host = ui::ScreenHost::current();
    if (guideLock_ && !host.isGuideControl(&target)) {
        getPage()->reloadControls(model_.root());
        if (revertLock_) host.replayPreviousGuideStep();
        curCard_ = nullptr;
        return true;
    }
    const auto exchange = model_.dropCard(curCard_->getSuit(), curCard_->getDict(),
                                          target.getSuit(), target.getDict());
    if (!exchange) return false;
    send(std::move(*exchange), ui::WhenBusy::Refuse);
    if (tutorialRunning() && host.isGuideControl(&target)) guideSaveNode_ = &target;
    isReload_ = false;
    return true;
}

// The system took the touch away (a call, a system gesture): the floating reserve goes, the
// lifted card goes home and nothing is sent.
void FormInfoPanel::touchCancelled(engine::Touch&) {
    removeLitFrames();
    if (const engine::Ref<FormPlayerCard> floating = moveCard_) {
        moveCard_ = nullptr;
        floating->removeFromParent();
    }
    if (const engine::Ref<FormPlayerCard> lifted = curCard_) {
        curCard_ = nullptr;
        sendHome(lifted);
        if (lifted->parent()) lifted->parent()->reorderChild(lifted, kDroppedZ);
    }
    revertLock_ = guideMoveLock_ = false;
    skipMascotReload_ = false;
}

void FormInfoPanel::sendHome(FormPlayerCard* card) const {
    const ui::PanelPage* page = getPage();
    if (!card || !page) return;
    const std::string& suit = card->getSuit();
    const int tag =
        isBenchSuit(suit) ? kBenchAnchor + std::atoi(suit.c_str()) : kCourtAnchor + formatPos(suit);
    const engine::Node* anchor = page->getChildByTag(tag);
    card->setPosition(anchor ? anchor->position() : card->getSavePoint());
}

void FormInfoPanel::lightNaturalPositions(const engine::Dictionary* player) {
    ui::PanelPage* page = getPage();
    if (!player || !page) return;
    removeLitFrames();
    suitArr_ = engine::Array::create();
    // A suit is any int a reply sends: its anchor's tag is counted in 64 bits, and one past
    // the tags finds no anchor.
    suitArr_->addText(std::to_string(int64_t{kCourtAnchor} + player->intValue("suit1")));
    if (player->intValue("suit2") != 0)
        suitArr_->addText(std::to_string(int64_t{kCourtAnchor} + player->intValue("suit2")));
    for (std::size_t i = 0; i < suitArr_->count(); ++i) {
        const engine::Node* anchor = page->getChildByTag(suitArr_->intAt(i));
        auto frame = anchor ? engine::Sprite::create(kLitPicture) : nullptr;
        if (!frame) continue;
        frame->setPosition(anchor->position());
        frame->setScale(kLitScale);
        frame->setAnchorPoint({0.5f, 0.5f});
        page->addChild(frame, kLitZ, kLitFrame + static_cast<int>(i));
    }
}

void FormInfoPanel::removeLitFrames() {
    if (ui::PanelPage* page = getPage()) {
        page->removeChildByTag(kLitFrame);
        page->removeChildByTag(kLitFrame + 1);
    }
}

}  // namespace game
