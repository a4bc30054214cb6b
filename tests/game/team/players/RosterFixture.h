// The club window against the practice server, on top of the hub's fixture: the players'
// and the chat's loaders, the window opened from the hub's button, and a row's buttons
// found by the player they show.
#pragma once

#include <string>
#include <string_view>

#include "game/hub/HubFixture.h"
#include "game/team/players/TeamInfoPanel.h"
#include "ui/page/PanelPage.h"

namespace roster_test {

class RosterTest : public hub_test::HubTest {
  protected:
    void SetUp() override { startAt(960, 640); }
    void TearDown() override;
    void startAt(int width, int height);

    // The hub, then the club window from its button, with the roster filled.
    game::TeamInfoPanel* openTeam();
    game::TeamInfoPanel* team() const;
    ui::PanelPage* roster() const;
    // The button of that title on the row of that player, scrolled into view, or null.
    engine::Node* rowButton(std::string_view playerId, std::string_view title);
    // Scrolls the roster until the row of that player shows.
    void showRow(std::string_view playerId);
    static constexpr float kRowHeight = 98;
    // Whether the roster shows a row of that player.
    bool listed(std::string_view playerId) const;
    // The alert's accept button, once it shows.
    engine::Node* accept();
    // A shown label whose text holds the fragment.
    bool containsText(std::string_view fragment) const;
    // The seats the roster's label shows.
    std::string shownSeats() const;
};

}  // namespace roster_test
