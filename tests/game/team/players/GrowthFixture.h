// The club window's growth screens against the practice server: the excitation tab opened
// by its tab button, a player chosen in its list, and the star page opened from a roster
// row.
#pragma once

#include <string_view>

#include "RosterFixture.h"
#include "game/team/players/ExcitingPanel.h"
#include "game/team/players/StarLevelPanel.h"
#include "support/FrozenDay.h"

namespace roster_test {

class GrowthTest : public RosterTest {
  protected:
    // The day's free excitations count on one day, whenever the tests run.
    const support::FrozenDay day_{{2026, 4, 30}};

    // The hub, the club window, then its excitation tab with the day's counters in.
    game::ExcitingPanel* openExcitation();
    game::ExcitingPanel* excitation() const;
    // Taps the excitation list's row of that player; false when it has none.
    bool choose(std::string_view playerId);
    engine::Node* exciteButton() const;
    // The portrait of that player's roster row, which opens his star page; scrolled into view.
    engine::Node* starButton(std::string_view playerId);
    // The hub, the club window, then the star page from that player's row.
    game::StarLevelPanel* openStars(std::string_view playerId);
    game::StarLevelPanel* stars() const;
};

}  // namespace roster_test
