/*
 * Builds the ten player cards while the layout loads. For each placeholder the loader reports,
 * assignMemberVariable hides it and makeColumn puts five real cards on the court in its place. The
 * cards are children of the court and not of this view, which keeps references to them by index
 * and removes them itself when it goes.
 */
#include "game/match/views/MatchRoundView.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/match/views/MatchScene.h"
#include "ui/page/LayoutFile.h"

namespace game::match {

engine::Ref<MatchRoundView> MatchRoundView::create() {
    auto view = engine::Ref<MatchRoundView>::adopt(new MatchRoundView);
    return view->init() ? view : nullptr;
}

engine::Ref<MatchRoundView> MatchRoundView::view() {
    // Checked before loading, because the cards are made during the load and need the court by
    // then.
    if (!MatchScene::curMatchScene()) {
        engine::log("match cards: no court to put them on");
        return nullptr;
    }
    auto node = ui::nodeFromCcb(kLayout);
    engine::Ref<MatchRoundView> view(dynamic_cast<MatchRoundView*>(node.get()));
    if (view) view->setContentSize(engine::Director::instance().winSize());
    return view;
}

// The cards live on the court, which outlives nothing of the replay: they go with it.
MatchRoundView::~MatchRoundView() {
    for (auto& card : playercardDict_)
        if (card) card->removeFromParent();
}

PlayerCardView* MatchRoundView::card(std::size_t index) const {
    return index < playercardDict_.size() ? playercardDict_[index].get() : nullptr;
}

engine::MemberResult MatchRoundView::assignMemberVariable(engine::Object* target,
                                                          std::string_view name,
                                                          engine::Node* node) {
    if (target != this) return engine::MemberResult::unknown;
    const bool left = name == "card_left";
    // A null node while the name list is set asks which members exist: both names are added and
    // nothing is assigned.
    if (!node && engine::detail::memberNameList) {
        for (const char* member : {"card_left", "card_right"})
            engine::detail::memberNameList->emplace_back(member);
        return engine::MemberResult::unknown;
    }
    if (!left && name != "card_right") return engine::MemberResult::unknown;
    auto* placeholder = dynamic_cast<PlayerCardView*>(node);
    if (!placeholder) return engine::MemberResult::wrongType;
    leftCardView_ = placeholder;
    placeholder->setVisible(false);
    makeColumn(left ? kLeft : kRight, placeholder);
    return engine::MemberResult::taken;
}

// Positions come from the court's tagged nodes, not from the placeholder. createMatchScene has
// already moved those to the screen's edges, so the columns follow them. If the node is missing,
// the column starts at the court's origin.
void MatchRoundView::makeColumn(Side side, engine::Node*) {
    MatchScene* court = MatchScene::curMatchScene();
    if (!court) return;
    const engine::Node* base =
        court->getChildByTag(side == kLeft ? MatchScene::kLeftCards : MatchScene::kRightCards);
    const engine::Vec2 at = base ? base->position() : engine::Vec2{};
    for (std::size_t i = 0; i < 5; ++i) {
        auto card = PlayerCardView::view(side == kLeft ? "left" : "right");
        // A card that fails to load leaves its slot null, and card() returns that null.
        if (!card) continue;
        card->setIgnoreAnchorPointForPosition(false);
        // Left cards hang from their left edge and right cards from their right edge, so both
        // columns reach inwards from the base point.
        card->setAnchorPoint({side == kLeft ? 0.0f : 1.0f, 0});
        // Cards stack upwards: with a base y of 50 and a card height of 100, they stand at 50,
        // 150, 250, 350 and 450.
        card->setPosition(at.x, at.y + static_cast<float>(i) * card->contentSize().height);
        court->addChild(card);
        playercardDict_[cardIndex(side, i)] = card;
    }
}

}  // namespace game::match
