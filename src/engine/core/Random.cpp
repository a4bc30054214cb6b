/*
 * Serves every draw from one shared generator, started from the random device at first use and
 * restarted by seedRandom.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}
}  // namespace

void seedRandom(uint64_t seed) {
    generator().seed(seed);
}

int randomInt(int low, int high) {
    // The distribution requires low <= high.
    if (high < low) return low;
    return std::uniform_int_distribution<int>(low, high)(generator());
}

double randomUnit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

}  // namespace engine
