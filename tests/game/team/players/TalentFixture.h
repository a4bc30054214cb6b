// The talent page and shop against the practice server, on top of the club's fixture: the
// page opened from the hub's button, a player chosen in its list by a tap, the shop opened
// from the page and a good tapped in its grid.
#pragma once

#include <string>
#include <string_view>

#include "RosterFixture.h"
#include "game/team/players/TalentMainPanel.h"
#include "game/team/players/TalentShopMainPanel.h"
#include "game/team/players/TalentShopPanel.h"

namespace roster_test {

class TalentTest : public RosterTest {
  protected:
    void SetUp() override { startAt(960, 640); }
    void startAt(int width, int height);

    // The hub, then the talent page from its button, the first player's talent in.
    game::TalentMainPanel* openTalent();
    // The same from the hub shown already.
    game::TalentMainPanel* tapTalent();
    game::TalentMainPanel* talent() const;
    // What the page shows now: its root dictionary's text at the key.
    std::string shown(std::string_view key) const;
    // Taps the player's row in the list, scrolled into view.
    void choosePlayer(std::string_view playerId);
    // Frames until the chosen player's talent has come in.
    bool talentShownFor(std::string_view playerId);

    // The shop from the page's button, its goods in.
    game::TalentShopMainPanel* openShop();
    game::TalentShopPanel* shopPage() const;
    // Taps the good at that place of the grid; its detail window, once it shows.
    ui::Panel* tapGood(std::size_t index);
    // The detail window of a good, while it shows.
    ui::Panel* goodDetail() const;
    std::size_t goodsShown() const;
};

}  // namespace roster_test
