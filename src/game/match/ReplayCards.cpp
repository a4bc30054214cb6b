/*
 * Sets up the ten cards from both teams' forms at a period's start, then alters them as events
 * bring counts and stamina. Cards and ids are parallel arrays under one index: cardsOf searches
 * the ids, and its results are the indexes addCount and setStamina take. Points, rebounds and
 * blocks go into the player object a card refers to, not into the card.
 */
#include "game/match/ReplayCards.h"

#include <string>

namespace game::match {

namespace {

// A player out of stamina plays at this share of his ability.
constexpr double kExhaustedShare = 0.3;
// Each bound belongs to the upper band: 29.9 is red, 30 yellow, 70 green.
constexpr double kYellowFrom = 30, kGreenFrom = 70;

}  // namespace

StaminaBand ReplayCard::band() const {
    if (stamina < kYellowFrom) return StaminaBand::Red;
    return stamina < kGreenFrom ? StaminaBand::Yellow : StaminaBand::Green;
}

void ReplayCards::fillPeriod(const MatchReport& report, std::size_t period,
                             const ReplayRecords& records, const MatchTables& tables) {
    for (Side side : {kLeft, kRight})
        fillSide(side, report.teams[side].form(period), records, tables);
}

// Each place takes its share of the offensive tactic: "tacticEffect1" for the point guard
// up to "tacticEffect5" for the centre.
void ReplayCards::fillSide(Side side, const Form* form, const ReplayRecords& records,
                           const MatchTables& tables) {
    const engine::Dictionary* tactic =
        form ? tables.row(table::kTactics, form->offTactic) : nullptr;
    for (std::size_t position = 0; position < 5; ++position) {
        const std::size_t index = cardIndex(side, position);
        ReplayCard& card = cards_[index];
        // Without a form the id is 0, which cardsOf refuses to look up, so an empty place never
        // matches a player.
        ids_[index] = form ? form->starters[position] : 0;
        card.player = records.player(ids_[index]);
        const std::string effectKey = "tacticEffect" + std::to_string(position + 1);
        const int effect = tactic ? tactic->intValue(effectKey) : 0;
        card.tacticOn = effect > 0;
        card.ability = card.player ? card.player->getComprehensive() : 0;
        if (!card.player) continue;
        // Written even when the tactic does not help, so that an earlier value does not stay on
        // the player object.
        card.player->setTacticAtk(card.tacticOn ? effect : 0);
        if (card.tacticOn) card.player->setTacticName(tactic->text("nameCn"));
    }
}

std::vector<std::size_t> ReplayCards::cardsOf(Side team, int playerId) const {
    std::vector<std::size_t> found;
    if (playerId <= 0) return found;
    for (std::size_t position = 0; position < 5; ++position)
        if (ids_[cardIndex(team, position)] == playerId) found.push_back(cardIndex(team, position));
    return found;
}

void ReplayCards::addCount(std::size_t card, int kind, int amount) {
    MatchPlayerInfo* player = cards_[card].player;
    if (!player) return;
    // Relies on the three point kinds being consecutive in CountKind.
    if (kind >= kFreeThrowPoints && kind <= kThreePoints)
        player->setScore(player->getScore() + amount);
    if (kind == kRebounds) player->setRebound(player->getRebound() + amount);
    if (kind == kBlocks) player->setBlock(player->getBlock() + amount);
}

// Out of stamina the ability drops once and turns red; stamina back turns it yellow
// without restoring it.
void ReplayCards::setStamina(std::size_t card, double percent) {
    ReplayCard& c = cards_[card];
    c.staminaKnown = true;
    c.stamina = percent;
    c.exhausted = percent == 0;
    if (!c.exhausted) {
        c.tint = AbilityTint::Yellow;
    } else if (c.tint != AbilityTint::Red) {
        // The fraction is cut off: 85 becomes 25. Further updates at 0 leave 25, because the red
        // tint marks the cut as done.
        c.ability = static_cast<int>(c.ability * kExhaustedShare);
        c.tint = AbilityTint::Red;
    }
}

}  // namespace game::match
