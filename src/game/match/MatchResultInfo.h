// The summary of a match for the result page: both clubs with their scores by period and
// their tactics, each team's leaders, and the most valuable player. Built once per
// replay; it outlives the replay in the player data cache.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/match/MatchReport.h"

namespace game::match {

struct Leader {
    std::string name;  // empty when every value of the team is 0
    int64_t value = 0;
};

struct TeamSummary {
    std::string teamName, teamIcon;
    std::vector<int> quarterScore;              // as the report gives them
    std::vector<std::string> tactAtk, tactDef;  // tactic names by period
    Leader pts, reb, ast, stl;

    // Safe on short lists: 0 or the empty text past the end.
    int quarter(std::size_t period) const;
    const std::string& attackTactic(std::size_t period) const;
    const std::string& defenceTactic(std::size_t period) const;
    // The points of the first `periods` periods (quarters and overtime: 5).
    int64_t total(std::size_t periods = kShownPeriods) const;

    static constexpr std::size_t kShownPeriods = 5;
};

class MatchResultInfo final : public engine::Object {
  public:
    static engine::Ref<MatchResultInfo> create() {
        return engine::Ref<MatchResultInfo>::adopt(new MatchResultInfo());
    }

    TeamSummary& team(Side side) { return teams_[side]; }
    const TeamSummary& team(Side side) const { return teams_[side]; }
    // The most valuable player: "playerId", "score", "block", "rebound" (decimal texts) and
    // "playerInfo" (his MatchPlayerInfo, when he is one of the report's players); null when
    // no row has an "mvp" above 0.
    engine::Dictionary* getMvpDict() const { return mvp_; }
    void setMvpDict(engine::Ref<engine::Dictionary> mvp) { mvp_ = std::move(mvp); }

  private:
    MatchResultInfo() = default;
    std::array<TeamSummary, 2> teams_;
    engine::Ref<engine::Dictionary> mvp_;
};

}  // namespace game::match
