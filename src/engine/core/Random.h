// The one source of chance in the game, so that a test or a replay can seed it.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(uint64_t seed);
// A whole number from low to high, both included.
int randomInt(int low, int high);
// A number in [0, 1).
double randomUnit();

}  // namespace engine
