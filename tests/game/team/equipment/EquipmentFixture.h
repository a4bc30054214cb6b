// The equipment tab, its change dialog and the exchange window against the practice server,
// on top of the club's fixture: the tab opened from the club window by a tap, a player and a
// part chosen by taps, and the windows the tab opens found by their layouts.
#pragma once

#include <string>
#include <string_view>

#include "RosterFixture.h"
#include "game/team/equipment/EquipmentEquipPanel.h"
#include "game/team/equipment/EquipmentPage.h"
#include "game/team/equipment/EquipmentShopPanel.h"
#include "game/team/equipment/EquipmentTabPanel.h"

namespace equipment_test {

class EquipmentTest : public roster_test::RosterTest {
  protected:
    void SetUp() override { startAt(960, 640); }
    void startAt(int width, int height);

    // The hub, the club window, then its equipment tab with the first player's pieces in.
    game::EquipmentPage* openEquipment();
    // The same from the club window shown already.
    game::EquipmentPage* tapEquipmentTab();
    game::EquipmentPage* page() const;
    // Taps the player's row, scrolled into view, and waits for his pieces.
    bool choosePlayer(std::string_view playerId);
    // Frames until the chosen player's worn and fitting pieces have both come in.
    bool piecesIn(std::string_view playerId);
    void choosePart(int part);
    // What the summary sub-page shows now: its data's text at the key.
    std::string summary(std::string_view key) const;
    bool subPageShown(int tag) const;

    // The change dialog from the worn piece's button.
    game::EquipmentEquipPanel* openChange();
    game::EquipmentEquipPanel* changeDialog() const;
    // Taps the dialog's control that shows the title (the club window has an "装备" too).
    void tapInDialog(std::string_view title);
    // Taps the dialog's grid cell of that piece.
    void tapPiece(std::string_view eid);

    // The exchange window from the tab's shop button, its first tab shown.
    game::EquipmentTabPanel* openShop();
    game::EquipmentShopPanel* shopPage() const;
    std::size_t goodsShown() const;
    const engine::Dictionary* goodAt(std::size_t index) const;
    // Taps the good at that place of the grid; its detail window, once it shows.
    ui::Panel* tapGood(std::size_t index);
    ui::Panel* goodDetail() const;

    std::string lastField(int id, std::string_view field) const;
};

}  // namespace equipment_test
