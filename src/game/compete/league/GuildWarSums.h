// The guild war's sums that need no screen: the seconds to the war's start and end, the
// order of the fighters on the zig-zag path, and the bounded text of a log line.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

namespace game::guild_war {

// The war ends every day at 21:15:00 on the device's clock.
inline constexpr int kWarEnd = 21 * 3600 + 15 * 60;
// A log line holds at most this many bytes, and never half a character.
inline constexpr std::size_t kLogBytes = 1023;
inline constexpr int kPathRow = 5;

// An hour or a minute of a clock text: one or two decimal digits, nothing else.
std::optional<int> clockPart(std::string_view text);

// Seconds since the local midnight of that moment.
int secondOfDay(std::time_t at);

// "gcraftTime" is "h:m,h:m", the war's start and end. The seconds from the server's current
// time of day to the start (negative once it has begun); none when the text is malformed.
std::optional<int64_t> secondsToStart(std::string_view gcraftTime, std::time_t serverNow);

// The war's countdown and reward time at that second of the day, as the war page shows
// them when the server gives none.
int secondsToEnd(int secondOfDay);
int rewardTime(int secondOfDay);

// The fighters as the path shows them: rows of five, every second row right to left, the
// list padded with empty dictionaries to the smallest multiple of ten above its length.
// The fighters themselves are shared, not copied.
engine::Ref<engine::Array> pathOrder(const engine::Array* fighters);

// The text cut to the log's bound at a character's edge.
std::string boundedLog(std::string text);

}  // namespace game::guild_war
