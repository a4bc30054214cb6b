// The card's flying texts and its pop-up.
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "game/match/views/MatchScene.h"
#include "game/match/views/PlayerCardView.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace game::match {

namespace {

constexpr float kFlight = 1.0f, kFade = 2.0f;
constexpr float kReach = 100, kRise = 10;
constexpr float kLabelSize = 18;
constexpr engine::Color3B kLabelColour{255, 255, 0};

}  // namespace

void PlayerCardView::flyPlayerInfo(std::string_view text, int side) {
    if (side == 0) return playReportWithString(text, "left");
    if (side == 1) return playReportWithString(text, "right");
}

void PlayerCardView::playReportWithString(std::string_view text, std::string_view side) {
    if (actionLock_) return;
    stopAllActions();
    if (!label_) {
        label_ = engine::Label::create(" ", "Helvetica", kLabelSize);
        label_->setColor(kLabelColour);
        label_->setAnchorPoint({0.5f, 0.5f});
        addChild(label_);
    }
    const engine::Size size = contentSize();
    const bool left = side == "left";
    label_->stopAllActions();
    label_->setPosition(left ? size.width : 0, size.height / 2);
    label_->setString(text);
    label_->runAction(engine::FadeOut::create(kFade));
    label_->runAction(
        engine::Sequence::create({engine::MoveBy::create(kFlight, {left ? kReach : -kReach, kRise}),
                                  engine::CallFunc::create([this] { resetReportPos(); })}));
    actionLock_ = true;
}

void PlayerCardView::resetReportPos() {
    actionLock_ = false;
    if (!label_) return;
    label_->stopAllActions();
    const engine::Size size = contentSize();
    label_->setPosition(size.width, size.height / 2);
    label_->setOpacity(0);
}

void PlayerCardView::onSelect(engine::Control* sender) {
    const int tag = sender ? sender->tag() : 0;
    if (tag != kLeftButton && tag != kRightButton) return;
    MatchScene* court = MatchScene::curMatchScene();
    const bool left = tag == kLeftButton;
    auto popup =
        ui::Panel::create(left ? "match_info_left" : "match_info_right", left ? "101" : "102");
    if (!popup || !court) return;
    court->closePopup();
    popup->setLoadsPageOnShow(false);
    popup->show();
    if (ui::PanelPage* page = popup->getPage()) page->reloadControls(dict_);
    popup->removeFromParent(false);
    court->addChild(popup, 0, kPopupTag);
    placePopup(popup, left);
}

void PlayerCardView::placePopup(engine::Node* popup, bool left) {
    const engine::Node* anchor = getChildByTag(kPopupAnchor);
    const engine::Vec2 by = anchor ? anchor->position() : engine::Vec2{};
    const engine::Vec2 at = position();
    popup->setIgnoreAnchorPointForPosition(false);
    if (left) {
        popup->setAnchorPoint({0, 0.6f});
        popup->setPosition(at + by);
    } else {
        popup->setAnchorPoint({1, 0.6f});
        popup->setPosition(at.x - contentSize().width, at.y + by.y);
    }
}

}  // namespace game::match
