// The ten player cards beside the court as the replay keeps them: who stands at each
// place this period, his tactic mark, the ability number and its tint, and his stamina.
// Cards 0 to 4 are the manager's point guard to centre, 5 to 9 the opponent's.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "game/match/MatchPlayerInfo.h"
#include "game/match/MatchReport.h"
#include "game/match/MatchTables.h"
#include "game/match/ReplayRecords.h"

namespace game::match {

enum class AbilityTint { Plain, Yellow, Red };
enum class StaminaBand { Red, Yellow, Green };

struct ReplayCard {
    engine::Ref<MatchPlayerInfo> player;  // null when the form names no known player
    bool tacticOn = false;                // this period's offensive tactic helps him
    int ability = 0;                      // the number shown: his rating, cut when exhausted
    AbilityTint tint = AbilityTint::Plain;
    bool staminaKnown = false;  // false until the first stamina update
    double stamina = 100;       // percent
    bool exhausted = false;     // the exhausted marker shows instead of the bar

    StaminaBand band() const;
};

// What a count given to a card adds to: points, rebounds, blocks; other kinds add nothing.
enum CountKind {
    kFreeThrowPoints = 1,
    kTwoPoints,
    kThreePoints,
    kRebounds,
    kBlocks,
    kSteals,
    kFouls
};

inline constexpr std::size_t cardIndex(Side side, std::size_t position) {
    return static_cast<std::size_t>(side) * 5 + position;
}
inline constexpr Side sideOfCard(std::size_t card) {
    return card < 5 ? kLeft : kRight;
}

class ReplayCards {
  public:
    // The period's starters of both sides, with their tactic marks.
    void fillPeriod(const MatchReport& report, std::size_t period, const ReplayRecords& records,
                    const MatchTables& tables);
    // The cards of the team on which the player stands this period.
    std::vector<std::size_t> cardsOf(Side team, int playerId) const;
    void addCount(std::size_t card, int kind, int amount);
    void setStamina(std::size_t card, double percent);

    const ReplayCard& operator[](std::size_t card) const { return cards_[card]; }

  private:
    void fillSide(Side side, const Form* form, const ReplayRecords& records,
                  const MatchTables& tables);

    std::array<ReplayCard, kCardCount> cards_;
    std::array<int, kCardCount> ids_{};  // the ids the period's forms name
};

}  // namespace game::match
