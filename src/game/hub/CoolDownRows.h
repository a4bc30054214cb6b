// The eight rows of the hub's cool-down list, built from the server's summary of the
// recurring activities (5637), and the elite arena's opening hours on the device's clock.
// Every value in a row is text; "time" is the seconds left and present only while a
// countdown runs.
#pragma once

#include <cstdint>
#include <ctime>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// Row identities ("cdId").
enum class CoolDownRow {
    sponsorship = 1,
    worldChallenge,
    managerMatch,
    excitation,
    caddyCapture,
    eliteArena,
    devilTraining,
    missions,
};

struct EliteArenaClock {
    bool open = false;
    int64_t secondsLeft = 0;  // to its closing when open, else to its next opening
};

// Open 14:00:00 to 14:30:59 and 20:00:00 to 20:30:59, local time.
EliteArenaClock eliteArenaClock(std::time_t deviceNow);

engine::Ref<engine::Array> buildCoolDownRows(const engine::Dictionary& reply, int64_t serverNow,
                                             std::time_t deviceNow);

// The first row with the id, or null.
engine::Dictionary* findCoolDownRow(const engine::Dictionary* root, CoolDownRow id);

}  // namespace game
