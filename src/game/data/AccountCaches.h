// What logging out clears, so that the next account sees nothing of the last one: the
// manager data and roster of the static store, the saved pushes and the clock, and the
// player data cache. The packaged tables stay.
#pragma once

namespace game {

void clearAccountCaches();

}  // namespace game
