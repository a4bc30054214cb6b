// The card's flying texts and its pop-up.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "game/match/views/HighlightView.h"
#include "game/match/views/MatchScene.h"
#include "game/match/views/PlayerCardView.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/WindowStack.h"

namespace game::match {

namespace {

constexpr float kFlight = 1.0f, kFade = 2.0f;
// The text takes the name's place for its flight, in the column beside the portrait, and
// rises short of the ability number: it never leaves the card, so that it covers neither
// the court nor the buttons under the card, nor the portrait and its number; the name
// steps aside until it has flown. A text of two clauses ("1罚1中，得3分") takes a line each.
constexpr float kRise = 8, kInset = 4;
constexpr float kLabelSize = 18;
constexpr engine::Color3B kLabelColour{255, 255, 0};

// The court's buttons a pop-up must leave clear (its exit, its speed): all but the cards,
// which it stands beside, and the court's backing.
void eachCourtButton(const engine::Node& node, const engine::Node& popup,
                     const std::function<void(const engine::Node&)>& visit) {
    if (!node.isVisible() || &node == &popup || dynamic_cast<const PlayerCardView*>(&node)) return;
    if (dynamic_cast<const engine::ControlButton*>(&node) && node.tag() != ui::kWindowBackgroundTag)
        visit(node);
    for (const auto& child : node.children()) eachCourtButton(*child, popup, visit);
}

// Raises or lowers the pop-up by the least that clears the court's buttons and the place of
// its highlight banners, within the court; where no such place is, it stays beside its card.
void keepClear(engine::Node& popup, const engine::Node& court) {
    constexpr float kGap = 4;
    std::vector<engine::Rect> kept;
    eachCourtButton(court, popup, [&](const engine::Node& button) {
        kept.push_back(ui::boxOnRoot(button, court));
    });
    if (const engine::Rect banner = HighlightView::placeOn(court.contentSize()); !banner.empty())
        kept.push_back(banner);
    const engine::Rect box = ui::boxOnRoot(popup, court);
    const auto clear = [&](float dy) {
        const engine::Rect moved{box.x, box.y + dy, box.width, box.height};
        if (moved.minY() < 0 || moved.maxY() > court.contentSize().height) return false;
        return std::none_of(kept.begin(), kept.end(), [&](const engine::Rect& other) {
            const engine::Rect both = moved.intersection(other);
            return both.width > 0 && both.height > 0;
        });
    };
    if (clear(0)) return;
    std::vector<float> moves;
    for (const engine::Rect& other : kept) {
        moves.push_back(other.maxY() + kGap - box.minY());
        moves.push_back(other.minY() - kGap - box.maxY());
    }
    std::sort(moves.begin(), moves.end(),
              [](float a, float b) { return std::abs(a) < std::abs(b); });
    for (const float dy : moves)
        if (clear(dy)) return popup.setPosition(popup.position().x, popup.position().y + dy);
}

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
    label_->stopAllActions();
    label_->setString(linesOf(text));
    placeLabel(side == "left");
    if (name_) name_->setVisible(false);
    label_->runAction(engine::FadeOut::create(kFade));
    label_->runAction(
        engine::Sequence::create({engine::MoveBy::create(kFlight, {0, kRise}),
                                  engine::CallFunc::create([this] { resetReportPos(); })}));
    actionLock_ = true;
}

// Left cards face the court with their right edge, right cards with their left one; a text
// wider than the name's column shrinks to fit it.
void PlayerCardView::placeLabel(bool left) {
    const engine::Size size = contentSize();
    fitToColumn(*label_);
    label_->setAnchorPoint({left ? 1.0f : 0.0f, 0.5f});
    float row = name_ ? name_->position().y : size.height / 2;
    // Two lines would rise into the ability number: they sit lower, and shrink if the card
    // has no room for them under it.
    const float ceiling = (nengli_ ? nengli_->boundingBox().minY() : size.height) - kRise;
    const float height = label_->contentSize().height * label_->scale();
    if (height > ceiling && height > 0) label_->setScale(label_->scale() * ceiling / height);
    row = std::min(row, ceiling - label_->contentSize().height * label_->scale() / 2);
    label_->setPosition(left ? size.width - kInset : kInset, row);
}

// The room beside the portrait, from the name's place to the card's edge on its side.
float PlayerCardView::columnWidth() const {
    if (!name_) return contentSize().width - 2 * kInset;
    const float x = name_->position().x;
    return name_->anchorPoint().x < 0.5f ? contentSize().width - x - kInset : x - kInset;
}

void PlayerCardView::fitToColumn(engine::Label& label) const {
    label.setScale(1.0f);
    const float room = columnWidth(), width = label.contentSize().width;
    label.setScale(width > room && width > 0 ? room / width : 1.0f);
}

std::string PlayerCardView::linesOf(std::string_view text) {
    constexpr std::string_view kClauseMark = "，";
    std::string lines(text);
    for (auto at = lines.find(kClauseMark); at != std::string::npos;
         at = lines.find(kClauseMark, at))
        lines.replace(at, kClauseMark.size(), "\n");
    return lines;
}

void PlayerCardView::resetReportPos() {
    actionLock_ = false;
    if (name_) name_->setVisible(true);
    if (!label_) return;
    label_->stopAllActions();
    placeLabel(label_->anchorPoint().x > 0.5f);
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
    constexpr float kAnchorY = 0.6f, kMargin = 6;
    // The lowest cards would push their pop-up past the screen's bottom edge.
    const float lowest = kAnchorY * popup->contentSize().height + kMargin;
    popup->setIgnoreAnchorPointForPosition(false);
    popup->setAnchorPoint({left ? 0.0f : 1.0f, kAnchorY});
    if (left)
        popup->setPosition(at.x + by.x, std::max(at.y + by.y, lowest));
    else
        popup->setPosition(at.x - contentSize().width, std::max(at.y + by.y, lowest));
    if (const engine::Node* court = popup->parent()) keepClear(*popup, *court);
}

}  // namespace game::match
