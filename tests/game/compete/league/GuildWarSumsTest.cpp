// The guild war's sums: the countdown to the war's start on the server's clock, the day's
// end at 21:15, the zig-zag order of the path, and log lines bounded between characters.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <tuple>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "game/compete/league/GuildWarSums.h"

namespace {

using namespace game::guild_war;

std::time_t localTime(int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 11;
    parts.tm_mday = 28;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // With -1 the library works out daylight saving itself, so the hour given stays the hour on
    // the local clock. A fixed value could shift the result by an hour in some zones.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

TEST(GuildWarSums, TheStartIsCountedFromTheServersTimeOfDay) {
    EXPECT_EQ(secondsToStart("20:00,21:15", localTime(19, 0, 0)), 3600);
    EXPECT_EQ(secondsToStart("20:00,21:15", localTime(19, 59, 30)), 30);
    // An hour of one digit is accepted: 9:05 less 9:00 is 300 seconds.
    EXPECT_EQ(secondsToStart("9:05,10:00", localTime(9, 0, 0)), 300);
    // After the start the count goes below zero and is not held at 0, so a caller can tell a war
    // under way from text that can't be read, which gives no value.
    EXPECT_EQ(secondsToStart("20:00,21:15", localTime(20, 10, 0)), -600) << "begun";
    for (const char* malformed : {"20:00", "", "20:00,21:15,22:00", "2000,21:15", "20:x0,21:15",
                                  ":00,21:15", "20:00:00,21:15"})
        EXPECT_FALSE(secondsToStart(malformed, localTime(19, 0, 0))) << malformed;
}

TEST(GuildWarSums, TheDayEndsAtAQuarterPastNine) {
    // 21:15 is second 21 * 3600 + 15 * 60 = 76500 of the day. The time left may go negative, as
    // 76500 - 80000 = -3500, while the reward time is the second itself before the end and 0 from
    // the end on.
    for (const auto& [second, left, reward] :
         {std::tuple{76499, 1, 76499}, {76500, 0, 0}, {0, 76500, 0}, {80000, -3500, 0}}) {
        EXPECT_EQ(secondsToEnd(second), left) << second;
        EXPECT_EQ(rewardTime(second), reward) << second;
    }
    EXPECT_EQ(secondOfDay(localTime(21, 14, 59)), 76499);
}

engine::Ref<engine::Array> fighters(int count) {
    auto list = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        auto fighter = engine::Dictionary::create();
        // Ids start at 100 so that layout() can take 100 off and print each fighter's place in the
        // list.
        fighter->setInt("managerId", 100 + i);
        list->add(fighter);
    }
    return list;
}

// The fighters' numbers along the grid, "-" for an empty place.
std::string layout(const engine::Array& path) {
    // Numbers are joined without a separator, so fighters 10 and 11 show as "1011" and fill two
    // places, not four.
    std::string shown;
    for (const engine::Dictionary& place : engine::dictionariesOf(&path))
        shown += place.has("managerId") ? std::to_string(place.intValue("managerId") - 100) : "-";
    return shown;
}

TEST(GuildWarSums, ThePathRunsBackInEverySecondRowAndPadsToTens) {
    // Rows hold five places. With seven fighters, 5 and 6 stand at the right end of the second
    // row, so its gaps come first. A third row runs forward again. Ten fighters fill ten places
    // exactly and still get another ten empty ones.
    for (const auto& [count, shown] : {std::pair{7, "01234---65"},
                                       {10, "0123498765----------"},
                                       {0, "----------"},
                                       {12, "01234987651011--------"},
                                       {5, "01234-----"}}) {
        const engine::Ref<engine::Array> list = fighters(count);
        const engine::Ref<engine::Array> path = pathOrder(list);
        EXPECT_EQ(layout(*path), shown) << count;
        EXPECT_EQ(list->count(), static_cast<std::size_t>(count)) << "the list stays as it was";
    }
    EXPECT_EQ(layout(*pathOrder(nullptr)), "----------");
}

TEST(GuildWarSums, ALongLogLineIsCutBetweenCharacters) {
    std::string names;
    while (names.size() < 2000) names += "星河";  // three bytes a character
    const std::string cut = boundedLog("您挑战了 " + names);
    EXPECT_LE(cut.size(), kLogBytes);
    // At most two bytes are given up, less than one of these characters, so the cut is as late as
    // it can be.
    EXPECT_GT(cut.size(), kLogBytes - 3);
    // In UTF-8 a lead byte has both top bits set and a following byte only the first.
    EXPECT_NE(static_cast<unsigned char>(cut.back()) & 0xC0, 0xC0) << "no lead byte left alone";
    // A character cut after its second byte would pass the check above, so what follows the prefix
    // must also be whole groups of three bytes.
    EXPECT_EQ((cut.size() - std::string("您挑战了 ").size()) % 3, 0u);
    EXPECT_EQ(boundedLog("短句"), "短句");
}

}  // namespace
