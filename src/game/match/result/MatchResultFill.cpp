// How the result page fills itself from the replay's summary.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TextNumber.h"
#include "engine/scene/Director.h"
#include "game/data/DataDmc.h"
#include "game/match/MatchPlayerInfo.h"
#include "game/match/MatchResultInfo.h"
#include "game/match/result/MatchResultView.h"

namespace game {

namespace {

using match::kLeft;
using match::kRight;

engine::Texture* picture(const std::string& file) {
    return engine::Director::instance().textureCache().addImage(file);
}

void show(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// A picture that does not load leaves the layout's own.
bool showPicture(engine::Sprite* sprite, const std::string& file) {
    engine::Texture* texture = sprite ? picture(file) : nullptr;
    if (texture) sprite->setDisplayTexture(texture);
    return texture != nullptr;
}

// A period without a tactic of its own (no overtime played, a form missing, a tactic the
// table does not know) says so rather than leaving its column blank.
constexpr const char* kNoTactic = "无";

void showTactic(engine::Label* label, const std::string& name) {
    show(label, name.empty() ? kNoTactic : name);
}

const char* positionName(int suit) {
    static constexpr const char* kNames[] = {"(控卫)", "(分卫)", "(小前锋)", "(大前锋)", "(中锋)"};
    return suit >= 1 && suit <= 5 ? kNames[suit - 1] : "";
}

// The right team may be a world challenge, a player's club or a king challenge team; a
// number past 10000 names a world challenge badge of its own.
std::vector<std::string> rightBadges(const std::string& icon) {
    return {engine::format("game_pic/S_duihui/world_challenge/%s.png", icon.c_str()),
            engine::format("game_pic/S_duihui/players_team/%s.png", icon.c_str()),
            engine::format("game_pic/S_duihui/king_challenge/wz_%s.png", icon.c_str()),
            engine::format("game_pic/S_duihui/world_challenge/wc_%d.png",
                           engine::parseInt(icon) - 10000)};
}

}  // namespace

void MatchResultView::initData(float) {
    const auto* info = dynamic_cast<const match::MatchResultInfo*>(
        DataDmc::curDataDmc()->object(DataDmc::kResult));
    if (!info) {
        engine::log("the result page has no match summary to show");
        return;
    }
    showTeam(*info, kLeft);
    showTeam(*info, kRight);
    showMvp(info->getMvpDict());
}

void MatchResultView::showTeam(const match::MatchResultInfo& info, match::Side side) {
    const match::TeamSummary& team = info.team(side);
    Side& view = sides_[side];
    show(view.name, team.teamName);
    show(view.nameRow, team.teamName);
    showBadge(side, team.teamIcon);
    for (std::size_t q = 0; q < kPeriods; ++q) {
        show(view.score[q], engine::format("%d", team.quarter(q)));
        showTactic(view.attack[q], team.attackTactic(q));
        showTactic(view.defence[q], team.defenceTactic(q));
    }
    const std::string total = engine::format("%lld", static_cast<long long>(team.total()));
    show(view.total, total);
    if (view.bigScore) {
        view.bigScore->reloadData(nullptr);  // takes its strip and shows its digits
        view.bigScore->setString(total);
        view.bigScore->setAnchorPoint(side == kLeft ? engine::Vec2{1, 0.5f}
                                                    : engine::Vec2{0, 0.5f});
    }
    const match::Leader* leaders[] = {&team.pts, &team.reb, &team.ast, &team.stl};
    for (std::size_t i = 0; i < view.leaderName.size(); ++i) {
        show(view.leaderName[i], leaders[i]->name);
        show(view.leaderValue[i],
             engine::format("%lld", static_cast<long long>(leaders[i]->value)));
    }
}

void MatchResultView::showBadge(match::Side side, const std::string& icon) {
    if (icon.empty()) return;
    engine::Sprite* sprite = sides_[side].icon;
    if (side == kLeft) {
        showPicture(sprite, engine::format("game_pic/S_duihui/players_team/%s.png", icon.c_str()));
        return;
    }
    for (const std::string& file : rightBadges(icon))
        if (showPicture(sprite, file)) return;
}

engine::Label* MatchResultView::mvpLabel(int tag) const {
    return dynamic_cast<engine::Label*>(getChildByTag(tag));
}

// Without a most valuable player (no row rated above 0) the card stays empty.
void MatchResultView::showMvp(const engine::Dictionary* mvp) {
    const auto* player = mvp ? mvp->get<match::MatchPlayerInfo>("playerInfo") : nullptr;
    show(mvpLabel(kMvpPoints), mvp ? mvp->text("score") : "");
    show(mvpLabel(kMvpBlocks), mvp ? mvp->text("block") : "");
    show(mvpLabel(kMvpRebounds), mvp ? mvp->text("rebound") : "");
    show(mvpLabel(kMvpName), player ? player->getName() : "");
    show(mvpLabel(kMvpPosition), player ? positionName(player->getSuit()) : "");
    for (int tag : {kMvpPicture, kMvpFrame})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(player != nullptr);
    if (!player) return;
    auto* face = dynamic_cast<engine::Sprite*>(getChildByTag(kMvpPicture));
    auto* frame = dynamic_cast<engine::Sprite*>(getChildByTag(kMvpFrame));
    showPicture(face, engine::format("game_pic/S_touxiang/%s.png", player->getIcon().c_str()));
    showPicture(frame,
                engine::format("game_pic/tongyong/ty_player_colo0%d.png", player->getAppraise()));
}

}  // namespace game
