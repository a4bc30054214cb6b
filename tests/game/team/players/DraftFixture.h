// The draft against the practice server, on top of the club window's fixture: the draft
// opened from the hub's button, a drafted player chosen by his NPC id, and the windows it
// opens (the player database, the scout exchange).
#pragma once

#include <string>
#include <vector>

#include "RosterFixture.h"
#include "game/team/players/DraftPanel.h"
#include "game/team/players/PlayerDatabaseTabPanel.h"
#include "game/team/players/PlayerExchangePanel.h"

namespace roster_test {

class DraftTest : public RosterTest {
  protected:
    // The hub, then the draft from its button, with its pool shown.
    game::DraftPanel* openDraft();
    game::DraftPanel* draft() const;
    // The NPC ids of the grid's entries (the pool, or the exchange's offers), in order.
    std::vector<std::string> shownIds(ui::PanelPage* page, const char* list) const;
    // Taps the grid's cell of that NPC id; false when the grid has none.
    bool choose(ui::PanelPage* page, const char* list, std::string_view npcId);
    // The control of that name on the page.
    engine::Node* control(ui::PanelPage* page, std::string_view name) const;
    game::PlayerDatabaseTabPanel* database() const;
    game::PlayerExchangePanel* exchange() const;
};

}  // namespace roster_test
