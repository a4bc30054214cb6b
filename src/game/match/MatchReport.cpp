/*
 * Classifies event types and answers questions about a parsed report without changing it.
 */
#include "game/match/MatchReport.h"

#include <algorithm>

namespace game::match {

// The known types form two ranges, 0 to 6 and 12 to 14, so 7 to 11 are rejected.
bool isKnownEvent(int type) {
    return (type >= kFreeThrow && type <= kBlock) || (type >= kStaminaUpdate && type <= kCloseUp);
}

bool isAttack(int type) {
    return type == kTwoPointAttack || type == kThreePointAttack;
}

// The pointer leads into forms and is good only until that vector changes.
const Form* TeamReport::form(std::size_t period) const {
    return period < forms.size() ? &forms[period] : nullptr;
}

int TeamReport::sectionScore(std::size_t period) const {
    return period < sectionScores.size() ? sectionScores[period] : 0;
}

std::size_t MatchReport::eventCount() const {
    std::size_t count = 0;
    for (const auto& period : periods) count += period.events.size();
    return count;
}

std::size_t MatchReport::attackCount() const {
    std::size_t count = 0;
    for (const auto& period : periods)
        count +=
            std::ranges::count_if(period.events, [](const auto& e) { return isAttack(e.type); });
    return count;
}

}  // namespace game::match
