// The chip page and the compose page against the practice server, on top of the equipment
// tab's fixture: the chip page opened by taps from the piece a player wears, its slot rows and
// stock rows found by what they show, and the compose page from its button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "EquipmentFixture.h"
#include "game/team/equipment/EquipmentChipPanel.h"
#include "game/team/equipment/EquipmentComposePanel.h"
#include "ui/lists/ListContainer.h"

namespace equipment_test {

class ChipTest : public EquipmentTest {
  protected:
    // The equipment tab, the player's worn shoes, then their chip page with its stock in.
    game::EquipmentChipPanel* openChips(std::string_view playerId = "100");
    game::EquipmentChipPanel* chipPage() const;
    // The type ("0" locked, "1" a chip, "2" free) and the chip's id of a slot, 1 to 3.
    std::string slotType(int slot) const;
    std::string slotChip(int slot) const;
    // The row of that slot, and the row of the stock that shows the chip.
    engine::Node* slotRow(int slot) const;
    engine::Node* stockRow(std::string_view chipId) const;
    // The button of that title on the row.
    engine::Node* buttonIn(engine::Node* row, std::string_view title) const;

    // The compose page from the chip page's button, its stock in.
    game::EquipmentComposePanel* openCompose();
    game::EquipmentComposePanel* composePage() const;
    // Taps the row at that place of the compose page's list (1 the qualities, 2 the chips).
    void chooseRow(int list, int index);
    void typeCount(std::string_view text);
    std::string usedShown() const;

  private:
    ui::ListContainer* listOf(ui::PanelPage* page, std::string_view name) const;
    engine::Node* rowWith(ui::ListContainer* list,
                          const std::function<bool(const engine::Dictionary&)>& match) const;
};

}  // namespace equipment_test
