/*
 * Turns report events into listener calls and card changes: play picks a handler by event type,
 * and the handlers share small helpers for labels, score, clock, commentary and animations. The
 * quiet flag, set anew for each event, makes the helpers hold back flying texts, vs bars, banners
 * and animations, while score, counts and stamina change either way. Events must come in report
 * order, since a free throw's points are worked out from the score the earlier events left.
 */
#include "game/match/ReplayEffects.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace game::match {

namespace {

// The flying texts of a shot by its result, and the points they give.
struct ShotText {
    const char* text;
    int points;
};

// The value is 2 or 3. With the extra free throw the points are one more, so a three-pointer gives
// 4 under a single label; a result outside the named cases counts as fouled and gives 0.
ShotText shotText(int result, int value) {
    switch (result) {
        case kMissed:
            return {"未命中", 0};
        case kMade:
            return {value == 2 ? "得2分" : "得3分", value};
        case kMadeAndOne:
            return {value == 2 ? "1罚1中，得3分" : "1罚1中，得4分", value + 1};
        default:
            return {"被犯规，未命中", 0};
    }
}

// Each wave strength from 8 on shows the picture of its band.
int waveFor(int strength, int current) {
    // The highest band is tried first, so 20 gives 16 and 40 gives 32. Below 8 the current number
    // stays, which is 0 until a wave reaches 8.
    for (int band : {32, 16, 12, 8})
        if (strength >= band) return band;
    return current;
}

// The points a free throw gave: how far it moved its side's score.
int freeThrowPoints(const MatchEvent& e, int left, int right) {
    const int64_t before = e.side == 0 ? left : right;
    const int64_t after = e.side == 0 ? e.scoreLeft : e.scoreRight;
    // From 10 to 12 gives 2. The clamp keeps a score that falls or jumps from giving a negative
    // count or more than 3.
    return static_cast<int>(std::clamp<int64_t>(after - before, 0, 3));
}

}  // namespace

std::string highlightText(int kind, int n) {
    switch (kind) {
        case 1:
            return engine::format("得%d分", n);
        case 2:
            return engine::format("篮板%d个", n);
        case 3:
            return engine::format("进攻篮板%d个", n);
        case 4:
            return engine::format("助攻%d次", n);
        case 5:
            return engine::format("抢断%d次", n);
        case 6:
            // The one number fills both places, attempts and hits: 5 gives "5投5中".
            return engine::format("%d投%d中", n, n);
        case 7:
            return engine::format("盖帽%d个", n);
        case 8:
            return engine::format("%d投未中", n);
        default:
            return "!";
    }
}

void ReplayEffects::play(const MatchEvent& e, bool quietly) {
    quiet_ = quietly;
    // Sent even for types the switch does not handle, and before the score or cards change.
    listener_->eventPlayed(e);
    switch (e.type) {
        case kFreeThrow:
            return freeThrow(e);
        case kTwoPointAttack:
            return twoPoints(e);
        case kThreePointAttack:
            return threePoints(e);
        case kSteal:
            // Steals, fouls and blocks are credited to the event's opponent, so they pass 1 as the
            // other-side flag; a rebound goes to the event's player and passes 0.
            flyLabel(e.side, e.opponent, "抢断 + 1", 1, 1, kSteals);
            return clock(e.clock);
        case kRebound:
            flyLabel(e.side, e.player, "篮板 + 1", 0, 1, kRebounds);
            return clock(e.clock);
        case kFoul:
            flyLabel(e.side, e.opponent, "犯规 + 1", 1, 1, kFouls);
            return clock(e.clock);
        case kBlock:
            flyLabel(e.side, e.opponent, "封盖 + 1", 1, 1, kBlocks);
            clock(e.clock);
            return animate(Animation::Block);
        case kStaminaUpdate:
            return stamina(e);
        case kAttackWave:
            return attackWave(e);
        case kCloseUp:
            return closeUp(e);
        default:
            return;
    }
}

void ReplayEffects::freeThrow(const MatchEvent& e) {
    // Must come before score(e), which overwrites the old score this difference needs; afterwards
    // it would be 0.
    const int points = freeThrowPoints(e, left_, right_);
    flyLabel(e.side, e.player, engine::format("罚球得%d分", points), 0, points, kFreeThrowPoints);
    score(e);
    clock(e.clock);
}

void ReplayEffects::twoPoints(const MatchEvent& e) {
    score(e);
    clock(e.clock);
    vsBar(e);
    const ShotText shot = shotText(e.result, 2);
    flyLabel(e.side, e.player, shot.text, 0, shot.points, kTwoPoints);
    // Only a plain made shot can be a dunk. The same comment number with another result falls to
    // the branch below, which shows the line but no animation.
    if (e.result == kMade && e.comment == kDunkComment) {
        animate(Animation::Dunk);
        comment(e, true);
    } else if (e.comment > 0) {
        comment(e, e.result > 0);
    }
    formation(e);
}

void ReplayEffects::threePoints(const MatchEvent& e) {
    score(e);
    clock(e.clock);
    const ShotText shot = shotText(e.result, 3);
    flyLabel(e.side, e.player, shot.text, 0, shot.points, kThreePoints);
    if (e.result == kMade || e.result == kMadeAndOne) animate(Animation::Shot);
    formation(e);
}

void ReplayEffects::stamina(const MatchEvent& e) {
    // A list shorter than ten leaves the remaining cards as they were, and entries beyond the
    // tenth are ignored.
    for (std::size_t card = 0; card < e.stamina.size() && card < kCardCount; ++card) {
        cards_.setStamina(card, e.stamina[card]);
        listener_->cardChanged(card, cards_[card]);
    }
}

void ReplayEffects::attackWave(const MatchEvent& e) {
    // Kept up to date in quiet mode too, so that the next visible animation carries the right
    // number.
    wave_ = waveFor(e.strength, wave_);
    animate(Animation::ShockWave);
}

void ReplayEffects::closeUp(const MatchEvent& e) {
    clock(e.clock);
    const MatchPlayerInfo* player = records_.player(e.player);
    // The clock has already moved by here; only the banner depends on quiet mode and on a known
    // player.
    if (quiet_ || !player) return;
    // The event's strength serves as the banner's number: kind 1 with strength 12 reads "得12分".
    listener_->highlightShown({player->getName(), player->getIcon(), e.banner, e.strength,
                               highlightText(e.banner, e.strength)});
}

// The player is on the left team when the side told from and the other-side flag agree.
void ReplayEffects::flyLabel(int side, int playerId, const std::string& text, int otherSide,
                             int amount, int kind) {
    // With flag 0, side 0 means left and side 1 right; with flag 1 it is reversed, so a steal told
    // from side 0 lands on a right card.
    const Side team = side == otherSide ? kLeft : kRight;
    // A player who holds no place this period has no card, so neither text nor count is recorded
    // for him.
    for (std::size_t card : cards_.cardsOf(team, playerId)) {
        if (!quiet_) listener_->cardFlies(card, text);
        cards_.addCount(card, kind, amount);
        listener_->cardChanged(card, cards_[card]);
    }
}

void ReplayEffects::score(const MatchEvent& e) {
    // The event carries the full score, so it replaces the running one instead of being added to
    // it.
    left_ = e.scoreLeft, right_ = e.scoreRight;
    listener_->scoreChanged(left_, right_);
}

void ReplayEffects::vsBar(const MatchEvent& e) {
    if (quiet_) return;
    const MatchPlayerInfo* attacker = records_.player(e.player);
    const MatchPlayerInfo* defender = records_.player(e.opponent);
    const engine::Dictionary* attack = tables_.row(table::kActInfo, e.moveAttacker);
    const engine::Dictionary* defence = tables_.row(table::kActInfo, e.moveDefender);
    // The bar needs both players and both moves; if one of them is not found, nothing is shown.
    if (!attacker || !defender || !attack || !defence) return;
    listener_->vsBarShown({e.side, e.result, attacker->getName(), defender->getName(),
                           attacker->getIcon(), defender->getIcon(), attack->text("chs"),
                           defence->text("chs"), attacker->getAppraise(), defender->getAppraise()});
}

void ReplayEffects::comment(const MatchEvent& e, bool success) {
    // When no line comes back, the listener is not called and is left with the previous one.
    if (auto line = commentary_.line(e.comment, e.player, e.opponent, success))
        listener_->commentaryChanged(*line);
}

// A strong attack redraws the formation; shown, it is drawn twice.
void ReplayEffects::formation(const MatchEvent& e) {
    if (e.strength < 4) return;
    listener_->formationRedrawn(e.side);
    if (!quiet_) listener_->formationRedrawn(e.side);
}

void ReplayEffects::animate(Animation kind) {
    if (!quiet_) listener_->animationPlayed(kind, wave_);
}

}  // namespace game::match
