// Tests set the game's clocks and seed its chance, so that countdowns and random picks
// repeat exactly.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

using namespace std::chrono_literals;

TEST(TestClock, FrozenClocksMoveOnlyWhenAdvanced) {
    // A whole number of seconds after the epoch, so the clock has no fraction until the advance
    // adds one.
    const engine::WallTime noon = engine::WallTime{} + std::chrono::hours(24 * 20000 + 12);
    engine::testclock::freeze(noon);
    const engine::SteadyTime start = engine::steadyClock();
    EXPECT_EQ(engine::wallClock(), noon);
    EXPECT_EQ(engine::steadyClock(), start);
    engine::testclock::advance(1500ms);
    EXPECT_EQ(engine::wallClock(), noon + 1500ms);
    EXPECT_EQ(engine::steadyClock(), start + 1500ms);
    // Noon plus 1500 ms reads as one second more: the half is dropped, not rounded up.
    EXPECT_EQ(engine::wallSeconds(), (20000LL * 24 + 12) * 3600 + 1);

    // The freeze would outlast this test, so real time is restored here; the second of slack
    // covers two separate clock readings.
    engine::testclock::release();
    EXPECT_LT(std::chrono::abs(engine::wallClock() - std::chrono::system_clock::now()), 1s);
}

TEST(Random, ASeedRepeatsTheSequenceWithinItsBounds) {
    auto draw = [] {
        std::vector<int> picks;
        for (int i = 0; i < 50; ++i) picks.push_back(engine::randomInt(0, 9));
        return picks;
    };
    engine::seedRandom(2817);
    const auto first = draw();
    engine::seedRandom(2817);
    EXPECT_EQ(draw(), first);
    for (int pick : first) EXPECT_TRUE(pick >= 0 && pick <= 9) << pick;
    // Both bounds are included, so 5 to 5 leaves one value; with reversed bounds the first
    // argument comes back.
    EXPECT_EQ(engine::randomInt(5, 5), 5);
    EXPECT_EQ(engine::randomInt(7, 3), 7);
    for (int i = 0; i < 100; ++i) {
        const double unit = engine::randomUnit();
        EXPECT_TRUE(unit >= 0 && unit < 1) << unit;
    }
}

}  // namespace
