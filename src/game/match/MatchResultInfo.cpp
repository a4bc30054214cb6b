/*
 * Reads a team's summary by period, tolerating lists shorter than the period asked for, and sums
 * its points.
 */
#include "game/match/MatchResultInfo.h"

namespace game::match {

namespace {

const std::string& textAt(const std::vector<std::string>& list, std::size_t index) {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return index < list.size() ? list[index] : none;
}

}  // namespace

int TeamSummary::quarter(std::size_t period) const {
    return period < quarterScore.size() ? quarterScore[period] : 0;
}

const std::string& TeamSummary::attackTactic(std::size_t period) const {
    return textAt(tactAtk, period);
}

const std::string& TeamSummary::defenceTactic(std::size_t period) const {
    return textAt(tactDef, period);
}

// Scores of 20, 25, 18 and 22 give 85 over five periods, as the absent fifth adds 0.
int64_t TeamSummary::total(std::size_t periods) const {
    int64_t sum = 0;
    for (std::size_t q = 0; q < periods; ++q) sum += quarter(q);
    return sum;
}

}  // namespace game::match
