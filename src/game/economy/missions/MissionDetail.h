// The mission records of the server (missionId, isComplete, isReward, type, value) completed
// for display from the packaged mission-detail table: its name, text, jump target and
// rewards. Both mission views use it.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace game {

// Copies the table's entry for the mission into it, and names its rewards "item0", "item1",
// ... in the order of the entry's "missionItem" (each holds one reward key, and
// "item0Num" ... its amount). A mission without an entry keeps its record fields.
void addMissionDetail(engine::Dictionary& mission, const engine::Dictionary& table);
// The same, once: a mission that has its text already is left alone. A null table is the
// static store's.
void loadDetailForMission(engine::Dictionary* mission, const engine::Dictionary* table = nullptr);
// Every mission of the list.
void addMissionDetails(engine::Array* missions, const engine::Dictionary& table);

}  // namespace game
