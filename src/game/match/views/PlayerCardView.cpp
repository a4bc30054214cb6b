/*
 * Builds a player card from the left or right layout and fills it from the replay's state. The
 * layout loader hands over the named nodes through assignMemberVariable and binds the tap through
 * resolveControlSelector, so the layouts and the two tables must agree on names. After that show()
 * is the main way in: it sets the tactic mark, the pictures, the data, the ability number and the
 * stamina bar. The dictionary that setMyDict fills and updateDict adds to is the one the pop-up
 * reads its controls from.
 */
#include "game/match/views/PlayerCardView.h"

#include "engine/core/Format.h"
#include "engine/layout/MemberTable.h"
#include "engine/layout/SelectorTable.h"
#include "game/match/views/CourtPictures.h"
#include "game/match/views/MatchScene.h"
#include "ui/page/LayoutFile.h"

namespace game::match {

namespace {

constexpr const char* kLeftLayout = "match_card_left";
constexpr const char* kRightLayout = "match_card_right";
constexpr const char* kStatusMarks[2][2] = {
    {"game_pic/zhandou/zd_sign_l1.png", "game_pic/zhandou/zd_sign_l2.png"},
    {"game_pic/zhandou/zd_sign_r1.png", "game_pic/zhandou/zd_sign_r2.png"},
};
// Ordered by the numeric value of card.band(), which showStamina uses as the index: 0 is red, 1
// yellow, 2 green.
constexpr const char* kStaminaBars[] = {"game_pic/zhandou/zd_seek_red.png",
                                        "game_pic/zhandou/zd_seek_yellow.png",
                                        "game_pic/zhandou/zd_seek_green.png"};
constexpr engine::Color3B kPlain{255, 255, 255}, kYellow{255, 255, 0}, kRed{255, 0, 0};

// The texts of a count added to a card, by kind.
const char* countKey(int kind) {
    // The range test counts on the point kinds being consecutive. A kind that belongs to no count
    // gives null, which updateDict takes as nothing to add.
    if (kind >= kFreeThrowPoints && kind <= kThreePoints) return "score";
    if (kind == kRebounds) return "rebound";
    return kind == kBlocks ? "block" : nullptr;
}

}  // namespace

engine::Ref<PlayerCardView> PlayerCardView::create() {
    auto card = engine::Ref<PlayerCardView>::adopt(new PlayerCardView);
    return card->init() ? card : nullptr;
}

// The cast also yields null when the layout gives no node or its root is of another class, so
// callers must test the result.
engine::Ref<PlayerCardView> PlayerCardView::view(std::string_view side) {
    if (side != "left" && side != "right") return nullptr;
    auto node = ui::nodeFromCcb(side == "left" ? kLeftLayout : kRightLayout);
    return engine::Ref<PlayerCardView>(dynamic_cast<PlayerCardView*>(node.get()));
}

engine::MemberResult PlayerCardView::assignMemberVariable(engine::Object* target,
                                                          std::string_view name,
                                                          engine::Node* node) {
    static const engine::MemberTable<PlayerCardView> members{
        {"nengli", &PlayerCardView::nengli_},       {"tili_left", &PlayerCardView::tiliL_},
        {"tili_right", &PlayerCardView::tiliR_},    {"weizhi", &PlayerCardView::weizhi_},
        {"pinzhi", &PlayerCardView::pinzhi_},       {"touxiang", &PlayerCardView::touxiang_},
        {"zhuangtai", &PlayerCardView::zhuangTai_}, {"spr_status", &PlayerCardView::sprStatus_},
        {"name", &PlayerCardView::name_},
    };
    return members.assign(this, target, name, node);
}

engine::ControlHandler PlayerCardView::resolveControlSelector(engine::Object* target,
                                                              std::string_view name) {
    static const engine::SelectorTable<PlayerCardView> selectors{
        {"onSelect", &PlayerCardView::onSelect},
    };
    return selectors.bind(this, target, name);
}

// The four tactic mark keys need no player and are settled before the null test; show() relies on
// this when it passes null. Mind that the names cross: "Appraise" writes the number from
// getComprehensive, while "comprehensive" picks the frame by getAppraise.
void PlayerCardView::setCardInfoWithKey(const MatchPlayerInfo* player, std::string_view key) {
    static constexpr std::string_view kStatusKeys[2][2] = {{"zhuangtai0L", "zhuangtai1L"},
                                                           {"zhuangtai0R", "zhuangtai1R"}};
    for (int side = 0; side < 2; ++side)
        for (int on = 0; on < 2; ++on)
            if (key == kStatusKeys[side][on])
                return (void)showPicture(zhuangTai_, kStatusMarks[side][on]);
    if (!player) return;
    if (key == "icon") showPicture(touxiang_, picture::portrait(player->getIcon()));
    if (key == "Appraise") showText(nengli_, engine::format("%d", player->getComprehensive()));
    if (key == "comprehensive") showPicture(pinzhi_, picture::quality(player->getAppraise()));
}

void PlayerCardView::setMyDict(const MatchPlayerInfo* player) {
    if (!player) return;
    if (!dict_) dict_ = engine::Dictionary::create();
    dict_->setText("name", player->getName());
    dict_->setText("desc", player->getDesc());
    dict_->setText("playerId", engine::format("%d", player->getPlayerId()));
    // These three overwrite whatever updateDict has added since, so after this call the counts are
    // the player's own again.
    dict_->setText("score", engine::format("%d", player->getScore()));
    dict_->setText("rebound", engine::format("%d", player->getRebound()));
    dict_->setText("block", engine::format("%d", player->getBlock()));
    dict_->setText("tacticAct", engine::format("%d", player->getTacticAtk()));
    dict_->setText("tacticName", player->getTacticName());
    showText(name_, player->getName());
    // The fit measures the label's width, so it has to follow the new text.
    if (name_) fitToColumn(*name_);
}

// A rebound or a block counts once on the card, whatever the amount.
void PlayerCardView::updateDict(int kind, int amount) {
    const char* key = countKey(kind);
    if (!key || !dict_) return;
    // Points add their amount, so a score of 10 and an amount of 3 give 13.
    const int step = kind == kRebounds || kind == kBlocks ? 1 : amount;
    // Counted in 64 bits: a damaged report may bring any amount.
    dict_->setText(key,
                   engine::format("%lld", static_cast<long long>(dict_->int64Value(key) + step)));
}

// A null player hides the card and leaves its data untouched, but is still remembered as shown, so
// whoever comes next gets his picture and frame loaded again.
void PlayerCardView::show(const ReplayCard& card, bool left) {
    const MatchPlayerInfo* player = card.player;
    setVisible(player != nullptr);
    static constexpr std::string_view kStatus[2][2] = {{"zhuangtai0R", "zhuangtai1R"},
                                                       {"zhuangtai0L", "zhuangtai1L"}};
    // The flag is the row number, so the right card's keys come first here, unlike in the tables
    // of setCardInfoWithKey, where row 0 is the left side.
    setCardInfoWithKey(nullptr, kStatus[left][card.tacticOn]);
    // A new player brings his own picture and frame; the same one keeps them.
    if (player != shownPlayer_) {
        setCardInfoWithKey(player, "icon");
        setCardInfoWithKey(player, "comprehensive");
        shownPlayer_ = player;
    }
    setMyDict(player);
    // This number comes from the replay's state and not from the player, so it may change while
    // the player stays the same.
    showText(nengli_, engine::format("%d", card.ability));
    if (nengli_) {
        const bool red = card.tint == AbilityTint::Red, yellow = card.tint == AbilityTint::Yellow;
        nengli_->setColor(red ? kRed : yellow ? kYellow : kPlain);
    }
    showStamina(card, left);
}

void PlayerCardView::showStamina(const ReplayCard& card, bool left) {
    // A card may hold both bars, but just the one for its side is used; the other is hidden even
    // if this side's bar is missing.
    engine::Sprite* bar = left ? tiliL_ : tiliR_;
    if (engine::Sprite* other = left ? tiliR_ : tiliL_) other->setVisible(false);
    if (sprStatus_) sprStatus_->setVisible(card.exhausted);
    if (!bar) return;
    showPicture(bar, kStaminaBars[static_cast<int>(card.band())]);
    // Stamina counts up to 100 for a full bar, which is drawn at scale 1.
    bar->setScaleX(static_cast<float>(card.stamina / 100));
    // The bar and the exhausted mark exclude each other: one is hidden whenever the other shows.
    bar->setVisible(!card.exhausted);
}

// show() doesn't touch the badge, so it has to be set separately.
void PlayerCardView::showPositionBadge(std::string_view file) {
    showPicture(weizhi_, file);
}

}  // namespace game::match
