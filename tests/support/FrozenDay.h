// A day of the local calendar on which a test runs: the engine's clocks (the game's device
// clock and the practice server's, in the same process) stand at its noon for as long as the
// object lives, whatever the real date is.
#pragma once

#include <ctime>
#include <ostream>

#include "engine/core/Clock.h"

namespace support {

struct Day {
    int year, month, day;
};
// As a failing test names its day.
inline void PrintTo(const Day& day, std::ostream* out) {
    *out << day.year << "-" << day.month << "-" << day.day;
}

// The day's local noon, with its weekday filled in. Noon keeps the day in every time zone
// and on the days the clocks change.
inline std::tm localNoon(Day day) {
    std::tm parts{};
    parts.tm_year = day.year - 1900;
    parts.tm_mon = day.month - 1;
    parts.tm_mday = day.day;
    parts.tm_hour = 12;
    parts.tm_isdst = -1;
    std::mktime(&parts);
    return parts;
}

// The weekday (0 Sunday ... 6 Saturday) of the 1st of the day's month.
inline int weekdayOfTheFirst(Day day) {
    return localNoon({day.year, day.month, 1}).tm_wday;
}

class FrozenDay {
  public:
    explicit FrozenDay(Day day) {
        std::tm noon = localNoon(day);
        engine::testclock::freeze(engine::WallTime(std::chrono::seconds(std::mktime(&noon))));
    }
    ~FrozenDay() { engine::testclock::release(); }
    FrozenDay(const FrozenDay&) = delete;
    FrozenDay& operator=(const FrozenDay&) = delete;
};

}  // namespace support
