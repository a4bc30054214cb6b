// The sign-in calendar's month as the time notices give it, against the practice server on
// a fixed day: no month before a notice, and the device clock's month for a notice whose
// time gives no date.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <tuple>
#include <utility>

#include "game/economy/EconomyFixture.h"
#include "protocol/ids/attendance.h"
#include "protocol/ids/system.h"
#include "support/FrozenDay.h"
#include "support/TextDictionary.h"

namespace economy_test {
namespace {

using support::Day;

// Without a time notice there is no month: a state that comes first is shown as it is,
// and asked for again only once the notice lays the month out.
TEST_F(EconomyTest, AStateBeforeTheMonthIsNotAskedForAgainAndAgain) {
    const support::FrozenDay day({2026, 3, 4});
    ASSERT_TRUE(openHub());
    server->answer(msg::SysTime, practice::Answer::silence());
    server->clearReceived();
    game::AttendancePage::NewTab();
    ASSERT_TRUE(arrived(msg::SysTime));
    game::AttendancePage* page = signInPage();
    ASSERT_TRUE(page);
    server->push(msg::AttendanceInfo, R"({"attendanceDate": [1, 2], "leftAttendanceTimes": 3})");
    ASSERT_TRUE(until([&] { return page->getRootDict() != nullptr; }));
    frames(60);
    EXPECT_EQ(server->count(msg::AttendanceInfo), 0u);
    EXPECT_FALSE(page->calendar().hasGrid());

    server->push(msg::SysTimeNotify, engine::format(R"({"time": %lld})", engine::wallSeconds()));
    ASSERT_TRUE(arrived(msg::AttendanceInfo));
    ASSERT_TRUE(until([&] { return page->getRootDict()->array("dates") != nullptr; }));
    frames(60);
    EXPECT_EQ(server->count(msg::AttendanceInfo), 1u);
}

long long noonSeconds(Day day) {
    std::tm noon = support::localNoon(day);
    return static_cast<long long>(std::mktime(&noon));
}

// A time far beyond any date the calendar can show (the conversion fails, or gives a year
// of many digits) counts as no time: the month is the device clock's.
TEST_F(EconomyTest, ANoticeWhoseTimeGivesNoDateShowsTheDeviceMonth) {
    const support::FrozenDay day({2026, 5, 31});
    ASSERT_TRUE(openHub());
    game::AttendancePage* page = openSignIn();
    ASSERT_TRUE(page);
    const std::string february = std::to_string(noonSeconds({2024, 2, 10}));
    ASSERT_GT(server->push(msg::SysTimeNotify, R"({"time": ")" + february + "\"}"), 0);
    ASSERT_TRUE(until([&] { return findText("2024年2月") != nullptr; }));
    ASSERT_GT(server->push(msg::SysTimeNotify, R"({"time": "100000000000000000"})"), 0);
    EXPECT_TRUE(until([&] { return findText("2026年5月") != nullptr; }));

    using support::textDictionary;
    const std::pair<const char*, engine::Ref<engine::Dictionary>> notices[] = {
        {"1e17 seconds", textDictionary({{"time", "100000000000000000"}})},
        {"a year of five digits", textDictionary({{"time", "1000000000000"}})},
        {"the largest time", textDictionary({{"time", "18446744073709551615"}})},
        {"0", textDictionary({{"time", "0"}})},
        {"no time", engine::Dictionary::create()},
        {"no notice", nullptr},
    };
    for (const auto& [what, notice] : notices) {
        page->UpdateDate(textDictionary({{"time", february.c_str()}}).get());
        ASSERT_EQ(page->calendar().month(), 2);
        page->UpdateDate(notice.get());
        const game::AttendanceCalendar& calendar = page->calendar();
        EXPECT_EQ(std::make_tuple(calendar.year(), calendar.month(), calendar.day()),
                  std::make_tuple(2026, 5, 31))
            << what;
        EXPECT_EQ(calendar.daysInMonth(), 31);
        EXPECT_EQ(calendar.firstWeekday(), support::weekdayOfTheFirst({2026, 5, 31}));
    }
}

}  // namespace
}  // namespace economy_test
