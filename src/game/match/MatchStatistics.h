// The per-player statistics of a match as the result pages show them: the rows the replay
// leaves in the data cache, and the detail table built from them, every row completed with
// its shooting percentages, rebounds and points, and a totals row per team.
//
// A percentage is hits ÷ attempts × 100 as "%1.1f", or "0" with no hits (or no attempts).
// A team's total percentage is the average of the players' whole percents, over the players
// with at least 1 %; "0" when there is none.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "game/match/MatchReport.h"

namespace game::match {

class MatchStatistics {
  public:
    // {"managerStats", "opponentStats"}: each team's rows (numbers as numbers, and "name"),
    // each list closed by an empty terminator element as the report has it.
    static engine::Ref<engine::Dictionary> resultDetail(const MatchReport& report);

    // The detail page's data from resultDetail's dictionary: {"managerStats",
    // "opponentStats"} (completed rows of texts, the terminators left out) and {"total1",
    // "total2"} (one totals dictionary each). The cached lists stay as they were.
    static engine::Ref<engine::Dictionary> detailPage(const engine::Dictionary* resultDetail);

    // Adds "p1", "p2", "p3", "t1" and "t2" to every row of texts and returns the totals.
    static engine::Ref<engine::Dictionary> completeRows(const engine::Array& rows);

    static std::string percentText(double hits, double attempts);
};

}  // namespace game::match
