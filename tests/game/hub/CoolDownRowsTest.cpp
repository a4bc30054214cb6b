// The cool-down rows as built from the server's summary, and the elite arena's hours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/hub/CoolDownRows.h"
#include "support/TextDictionary.h"

namespace {

using game::CoolDownRow;
using support::textDictionary;

// The time given to the builder as the server's clock. End times in the cases are written as an
// offset from it, so kNow + 300 has to come out as 300 seconds left.
constexpr int64_t kNow = 1'800'000'000;

// A local instant of a fixed day, in a fixed zone so that the hours mean the same everywhere.
std::time_t localAt(int hour, int minute, int second) {
    // mktime reads the parts as local time, so the zone has to be set before it runs. The setting
    // stays for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, so these parts name 14 March 2027.
    parts.tm_year = 2027 - 1900;
    parts.tm_mon = 2;
    parts.tm_mday = 14;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    return std::mktime(&parts);
}

// Held: the rows may be a temporary.
engine::Ref<engine::Dictionary> rowOf(const engine::Ref<engine::Array>& rows, CoolDownRow id) {
    // Row ids count from 1 and the array from 0: id 1 is at index 0.
    return engine::Ref<engine::Dictionary>(rows->dictAt(static_cast<std::size_t>(id) - 1));
}

engine::Ref<engine::Array> rowsFor(std::initializer_list<std::pair<const char*, const char*>> d) {
    return game::buildCoolDownRows(*textDictionary(d), kNow, localAt(10, 0, 0));
}

// An empty summary still gives all eight rows. Without missionNums the missions row has status 0
// and no curNum key at all, not a zero in it.
TEST(CoolDownRows, EightRowsInOrderWithTheirIdentities) {
    const auto rows = rowsFor({});
    ASSERT_EQ(rows->count(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows->dictAt(i)->text("cdId"), std::to_string(i + 1));
    EXPECT_EQ(rowOf(rows, CoolDownRow::missions)->text("status"), "0");
    EXPECT_FALSE(rowOf(rows, CoolDownRow::missions)->has("curNum"));
}

// Day 5 still has the free title and day 6 the extra one. The count is not cut to the maximum, so
// the sixth day reads 6 of 5.
TEST(CoolDownRows, SponsorshipTitleFollowsTheDayCount) {
    const auto five = rowOf(rowsFor({{"dayCount", "5"}}), CoolDownRow::sponsorship);
    EXPECT_EQ(five->text("name1"), "免费领取资金");
    const auto six = rowOf(rowsFor({{"dayCount", "6"}}), CoolDownRow::sponsorship);
    EXPECT_EQ(six->text("name1"), "额外获取资金");
    EXPECT_EQ(six->text("curNum"), "6");
    EXPECT_EQ(six->text("maxNum"), "5");
}

// An end time of 0 means no cool-down: status 1 and no time key. With both running, the fight's
// 300 seconds win over the training's 900, so the choice goes by kind and not by the longer wait.
TEST(CoolDownRows, WorldChallengePrefersTheFightCoolDown) {
    auto idle = rowOf(rowsFor({{"challengeFightEndTime", "0"}, {"trainEndTime", "0"}}),
                      CoolDownRow::worldChallenge);
    EXPECT_EQ(idle->text("status"), "1");
    EXPECT_FALSE(idle->has("time"));
    const std::string fight = std::to_string(kNow + 300), train = std::to_string(kNow + 900);
    auto both =
        rowOf(rowsFor({{"challengeFightEndTime", fight.c_str()}, {"trainEndTime", train.c_str()}}),
              CoolDownRow::worldChallenge);
    EXPECT_EQ(both->text("status"), "3");
    EXPECT_EQ(both->text("time"), "300");
    auto training = rowOf(rowsFor({{"trainEndTime", train.c_str()}}), CoolDownRow::worldChallenge);
    EXPECT_EQ(training->text("status"), "6");
    EXPECT_EQ(training->text("time"), "900");
}

// In spite of its name, arenaHuntEndTime is a number of seconds left: 300 comes out as 300, with
// kNow not taken off. Ten hunts give status 8 even while a time is running.
TEST(CoolDownRows, CaddyCaptureKeepsTheServersSecondsAsTheyCome) {
    auto full = rowOf(rowsFor({{"huntCount", "10"}, {"arenaHuntEndTime", "300"}}),
                      CoolDownRow::caddyCapture);
    EXPECT_EQ(full->text("status"), "8");
    EXPECT_EQ(full->text("time"), "300");
    auto cooling = rowOf(rowsFor({{"huntCount", "3"}, {"arenaHuntEndTime", "300"}}),
                         CoolDownRow::caddyCapture);
    EXPECT_EQ(cooling->text("status"), "3");
    auto idle = rowOf(rowsFor({{"huntCount", "3"}}), CoolDownRow::caddyCapture);
    EXPECT_EQ(idle->text("status"), "1");
}

// Here matchRecoveTime is an instant, so kNow + 1200 becomes 1200.
TEST(CoolDownRows, ManagerMatchTrainingAndMissions) {
    const std::string recovery = std::to_string(kNow + 1200);
    const auto rows = rowsFor(
        {{"matchRecoveTime", recovery.c_str()}, {"trainSeatNums", "0"}, {"missionNums", "2"}});
    EXPECT_EQ(rowOf(rows, CoolDownRow::managerMatch)->text("status"), "2");
    EXPECT_EQ(rowOf(rows, CoolDownRow::managerMatch)->text("time"), "1200");
    EXPECT_EQ(rowOf(rows, CoolDownRow::devilTraining)->text("status"), "4");
    EXPECT_EQ(rowOf(rows, CoolDownRow::missions)->text("status"), "7");
}

TEST(CoolDownRows, EliteArenaHoursOnTheDeviceClock) {
    struct Case {
        int h, m, s;
        bool open;
        int64_t left;
    };
    // Closed times count down to 14:00 or 20:00, whichever comes next, with the seconds of the
    // clock dropped: 20:45:10 gives 62100, the 17 h 15 min from 20:45 to 14:00. The minute 14:30
    // still counts as open with nothing left, and 14:31 is closed.
    const Case cases[] = {
        {14, 30, 40, true, 0},    {14, 31, 0, false, 19740}, {20, 45, 10, false, 62100},
        {22, 0, 0, false, 57600}, {9, 0, 0, false, 18000},   {20, 0, 0, true, 1800},
    };
    for (const Case& c : cases) {
        const game::EliteArenaClock clock = game::eliteArenaClock(localAt(c.h, c.m, c.s));
        EXPECT_EQ(clock.open, c.open) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(clock.secondsLeft, c.left) << c.h << ":" << c.m << ":" << c.s;
    }
}

}  // namespace
