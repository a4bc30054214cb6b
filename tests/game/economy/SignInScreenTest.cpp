// The sign-in calendar against the practice server, on fixed days of the month: the month,
// signing in and re-signing, and an award. What each day expects follows from the day itself
// and from the days the account signed in on before, which the test names.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "game/economy/EconomyFixture.h"
#include "protocol/ids/attendance.h"
#include "protocol/ids/system.h"
#include "support/FrozenDay.h"

namespace economy_test {
namespace {

using support::Day;

// The days of the month the account signed in on before the server ran.
const std::set<int64_t> kSignedBefore{1, 3};

std::string signedText(int days) {
    return engine::format("本月已签到 %d 天", days);
}

class SignInOnADay : public EconomyTest, public ::testing::WithParamInterface<Day> {
  protected:
    void SetUp() override {
        frozen_.emplace(GetParam());
        EconomyTest::SetUp();
        server->setSignedBefore(kSignedBefore);
    }
    void TearDown() override {
        EconomyTest::TearDown();
        frozen_.reset();
    }
    int today() const { return GetParam().day; }
    // The earlier days signed before: only those before today count.
    std::set<int> signedEarlier() const {
        std::set<int> days;
        for (const int64_t day : kSignedBefore)
            if (day < today()) days.insert(static_cast<int>(day));
        return days;
    }
    bool anEarlierDayIsOpen() const {
        return static_cast<int>(signedEarlier().size()) < today() - 1;
    }
    // The days whose cells the calendar marks, read from its grid.
    static std::set<int> markedDays(const game::AttendanceCalendar& calendar) {
        std::set<int> days;
        for (const auto& cell : *calendar.dates())
            if (auto* day = dynamic_cast<engine::Dictionary*>(cell.get()); day->text("ok") == "1")
                days.insert(day->intValue("day"));
        return days;
    }

  private:
    std::optional<support::FrozenDay> frozen_;
};

TEST_P(SignInOnADay, SigningInForTheDayStaysWhenTheCalendarOpensAgain) {
    ASSERT_TRUE(openHub());
    server->clearReceived();
    game::AttendancePage* page = openSignIn();
    ASSERT_TRUE(page);
    EXPECT_EQ(server->count(msg::SysTime), 1u);
    EXPECT_TRUE(findText(engine::format("%d年%d月", GetParam().year, GetParam().month)));
    EXPECT_TRUE(findText(signedText(static_cast<int>(signedEarlier().size()))));
    EXPECT_TRUE(findText("补签一次 20 券 · 还可补签 3 次"));
    EXPECT_TRUE(findText("签 到"));

    tap(findText("签 到"));
    ASSERT_TRUE(arrived(msg::AttendanceAttend));
    ASSERT_TRUE(until([&] { return findText("今日已签到") != nullptr; }));
    EXPECT_FALSE(findText("签 到"));
    EXPECT_TRUE(findText(signedText(static_cast<int>(signedEarlier().size()) + 1)));
    const game::AttendanceCalendar& calendar = page->calendar();
    const auto todaysCell =
        static_cast<std::size_t>(support::weekdayOfTheFirst(GetParam()) + today() - 1);
    EXPECT_EQ(calendar.dates()->dictAt(todaysCell)->intValue("day"), today());
    std::set<int> expected = signedEarlier();
    expected.insert(today());
    EXPECT_EQ(markedDays(calendar), expected);

    window("activity_signin")->close(false);
    frames();
    openSignIn();
    EXPECT_TRUE(until([&] { return findText("今日已签到") != nullptr; }));
    EXPECT_FALSE(findText("签 到"));
}

TEST_P(SignInOnADay, ReSigningInTakesAnEarlierDayLeftOpen) {
    ASSERT_TRUE(openHub());
    game::AttendancePage* page = openSignIn();
    ASSERT_TRUE(page);
    const std::size_t asked = server->count(msg::AttendanceInfo);
    tap(findText("补 签"));
    ASSERT_TRUE(arrived(msg::AttendanceReattend));
    if (!anEarlierDayIsOpen()) {
        EXPECT_TRUE(until([&] { return findText("不能补签") != nullptr; }));
        EXPECT_EQ(markedDays(page->calendar()), signedEarlier());
        return;
    }
    ASSERT_TRUE(arrived(msg::AttendanceInfo, asked + 1));
    ASSERT_TRUE(until([&] { return findText("补签一次 20 券 · 还可补签 2 次") != nullptr; }));
    EXPECT_TRUE(findText(signedText(static_cast<int>(signedEarlier().size()) + 1)));
    EXPECT_TRUE(findText("签 到")) << "today is still to sign";
    // One more earlier day is marked; today is not.
    std::set<int> added = markedDays(page->calendar());
    for (const int day : signedEarlier()) EXPECT_EQ(added.erase(day), 1u) << day;
    ASSERT_EQ(added.size(), 1u);
    EXPECT_LT(*added.begin(), today());
}

// The 1st (nothing earlier), the 4th, and the last days of a leap February and of a year.
INSTANTIATE_TEST_SUITE_P(Days, SignInOnADay,
                         ::testing::Values(Day{2024, 2, 1}, Day{2026, 3, 4}, Day{2024, 2, 29},
                                           Day{2026, 12, 31}),
                         [](const ::testing::TestParamInfo<Day>& day) {
                             return engine::format("on_%d_%02d_%02d", day.param.year,
                                                   day.param.month, day.param.day);
                         });

TEST_F(EconomyTest, AnAwardReloadsTheCalendar) {
    const support::FrozenDay day({2026, 3, 4});
    ASSERT_TRUE(openHub());
    game::AttendancePage* page = openSignIn();
    ASSERT_TRUE(page);
    tap(inRowOf("累计签到 5 天", "领取"));
    ASSERT_TRUE(arrived(msg::AttendanceAcceptAward));
    EXPECT_EQ(lastField(msg::AttendanceAcceptAward, "awardId"), "1");
    ASSERT_TRUE(until([&] {
        engine::Array* awards = page->getRootDict()->array("awardList");
        return awards && awards->dictAt(0)->text("itemIcon") == "999999";
    }));
}

}  // namespace
}  // namespace economy_test
