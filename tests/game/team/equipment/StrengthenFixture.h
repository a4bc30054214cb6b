// The strengthen page against the practice server, opened as a player opens it: from the
// equipment tab's worn piece, by its strengthen button. Touches can be held, released
// outside and cancelled, as a finger does; the clock stands still.
#pragma once

#include <string_view>

#include "EquipmentFixture.h"
#include "game/team/equipment/EquipmentEnhance.h"
#include "support/FrozenDay.h"

namespace equipment_test {

class StrengthenTest : public EquipmentTest {
  protected:
    void SetUp() override { startAt(960, 640); }
    void startAt(int width, int height);

    // The page of the chosen player's worn piece of the part, its first replies in.
    game::EquipmentEnhance* openStrengthen(std::string_view playerId, int part);
    // The same for the player already chosen.
    game::EquipmentEnhance* tapEnhance();
    game::EquipmentEnhance* strengthenPage() const;
    void closeStrengthen();
    // The page's button with that title.
    engine::Node* pageButton(std::string_view title) const;
    std::string rootText(std::string_view key) const;

    // A finger down on the node, held there; lifted inside or outside it; or the touch is
    // cancelled, as the phone does when a call comes.
    void press(engine::Node* node);
    void release(engine::Node* node, bool inside = true);
    void cancelTouches();
    std::size_t noticesShown() const;

    // The cool-downs count on the engine's clock, which the practice server shares.
    support::FrozenDay day{{2026, 3, 14}};
};

}  // namespace equipment_test
