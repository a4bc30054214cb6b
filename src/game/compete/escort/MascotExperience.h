// What the mascot page writes on each mascot's entry before it shows: the gems a feeding
// takes and the player has, how the mascot is opened, and its experience towards the next
// level as figures and as a bar of 35 steps.
#pragma once

#include "engine/core/Dictionary.h"

namespace game {

// "moneyNeed" and "moneyHave" of a feeding of the mascot from the gem stock (the list or a
// feeding's reply): mascot 1 feeds on blue gems, 2 on purple, 3 on red, 4 on diamonds. Any
// other mascot is fed no gems: "moneyNeed" is left out and "moneyHave" removed.
void writeFeedingCost(engine::Dictionary& entry, const engine::Dictionary& stock);

// "getRes", "miniLevel" and "quantity" from the table "mascotCons" at the entry's mascot.
void writeOpening(engine::Dictionary& entry, const engine::Dictionary* mascotCons);

// "_exp", "maxExp" and "scale" from the table "mascotExp" at the entry's next level; a
// mascot at the top level (or a level without experience to reach) shows "99999" twice.
void writeExperience(engine::Dictionary& entry, const engine::Dictionary* mascotExp);

}  // namespace game
