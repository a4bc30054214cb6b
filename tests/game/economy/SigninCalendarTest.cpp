// The sign-in calendar's month and marks, and the liveness list as the page prepares it.
#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>

#include "game/economy/signin/AttendanceCalendar.h"
#include "game/economy/signin/LivenessPage.h"
#include "support/TextDictionary.h"

namespace {

using game::AttendanceCalendar;

// tm counts years from 1900 and months from 0, so 2024-02-10 is stored as 124, 1, 10. Noon keeps
// the day the same should mktime move the hour for daylight saving.
std::tm date(int year, int month, int day) {
    std::tm made{};
    made.tm_year = year - 1900;
    made.tm_mon = month - 1;
    made.tm_mday = day;
    made.tm_hour = 12;
    std::mktime(&made);  // fills the weekday
    return made;
}

// The day numbers are stored as text, so the calendar has to match "3" with the cell of day 3.
engine::Ref<engine::Array> days(std::initializer_list<int> numbers) {
    auto list = engine::Array::create();
    for (const int day : numbers) list->addText(std::to_string(day));
    return list;
}

TEST(MonthLength, FebruaryFollowsTheLeapYears) {
    struct Case {
        int year, month, days;
    };
    // 1900 divides by 100 but not by 400 and is no leap year, while 2000 divides by 400 and is
    // one. Month 13 gives 0 days instead of reading past the twelve months.
    for (const Case c : {Case{2024, 2, 29},
                         {2023, 2, 28},
                         {1900, 2, 28},
                         {2000, 2, 29},
                         {2026, 4, 30},
                         {2026, 12, 31},
                         {2026, 13, 0}})
        EXPECT_EQ(game::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(AttendanceCalendar, LaysTheMonthOutFromItsFirstWeekday) {
    AttendanceCalendar calendar;
    EXPECT_FALSE(calendar.hasGrid());
    // The 10th is a Saturday, weekday 6; nine days back from it is weekday 4, which is the number
    // of empty cells before the 1st.
    ASSERT_TRUE(calendar.layOut(date(2024, 2, 10)));  // the 1st is a Thursday
    EXPECT_EQ(calendar.firstWeekday(), 4);
    EXPECT_EQ(calendar.daysInMonth(), 29);
    // The grid is six weeks of seven cells whatever the month: the longest case, a lead of 6 and
    // 31 days, needs 37.
    ASSERT_EQ(calendar.dates()->count(), 42u);
    for (int cell = 0; cell < 42; ++cell) {
        // With a lead of 4, cell 4 holds day 1 and cell 32 holds day 29; the cells on either side
        // read as 0.
        const int expected = cell >= 4 && cell <= 32 ? cell - 3 : 0;
        EXPECT_EQ(calendar.dates()->dictAt(static_cast<std::size_t>(cell))->intValue("day"),
                  expected)
            << "cell " << cell;
    }
    // The same date again lays nothing out; a month starting on a Sunday has no lead.
    EXPECT_FALSE(calendar.layOut(date(2024, 2, 10)));
    ASSERT_TRUE(calendar.layOut(date(2024, 9, 30)));
    EXPECT_EQ(calendar.firstWeekday(), 0);
    EXPECT_EQ(calendar.dates()->dictAt(0)->intValue("day"), 1);
    EXPECT_EQ(calendar.dates()->dictAt(29)->intValue("day"), 30);
    // A cell outside the month has no day field at all; the 0 read from such cells above is what a
    // missing number gives.
    EXPECT_FALSE(calendar.dates()->dictAt(30)->has("day"));
}

TEST(AttendanceCalendar, MarksTheSignedDaysAndToday) {
    AttendanceCalendar calendar;
    calendar.layOut(date(2024, 2, 4));
    // The result speaks of today, the 4th as laid out: 1 when it is among the signed days, 0 when
    // only other days are, and -1 when the list is empty or null.
    EXPECT_EQ(calendar.markSigned(days({1, 3, 4})), 1);
    int marked = 0;
    for (const auto& cell : *calendar.dates())
        marked += static_cast<engine::Dictionary*>(cell.get())->text("ok") == "1";
    EXPECT_EQ(marked, 3);
    // A day's cell is the lead plus the day less one, so the 3rd is at 4 + 2 = 6.
    EXPECT_EQ(calendar.dates()->dictAt(4 + 2)->text("ok"), "1");  // the 3rd
    EXPECT_EQ(calendar.markSigned(days({1, 2})), 0);
    EXPECT_EQ(calendar.markSigned(days({})), -1);
    EXPECT_EQ(calendar.markSigned(nullptr), -1);
}

TEST(AttendanceCalendar, CompletesTheSignInReply) {
    AttendanceCalendar calendar;
    calendar.layOut(date(2024, 2, 4));
    auto reply = engine::Dictionary::create();
    reply->set("attendanceDate", days({1, 3, 4}));
    auto awards = engine::Array::create();
    awards->add(support::textDictionary({{"awardId", "1"}, {"accepted", "1"}, {"itemIcon", "3"}}));
    awards->add(support::textDictionary({{"awardId", "2"}, {"accepted", "0"}, {"itemIcon", "5"}}));
    reply->set("awardList", awards);
    calendar.fill(*reply);
    EXPECT_EQ(reply->text("okCount"), "3");
    EXPECT_EQ(reply->text("isOkToday"), "1");
    EXPECT_EQ(reply->text("year"), "2024");
    EXPECT_EQ(reply->text("month"), "2");
    // The reply holds the calendar's own grid, not a copy, so marks made later show through the
    // reply as well.
    EXPECT_EQ(reply->array("dates"), calendar.dates());
    // An accepted award has its icon replaced, while one still to be taken keeps the icon it came
    // with.
    EXPECT_EQ(awards->dictAt(0)->text("itemIcon"), "999999");
    EXPECT_EQ(awards->dictAt(1)->text("itemIcon"), "5");

    // No signed days at all: nothing signed today, and the awards are left as they came.
    auto none = engine::Dictionary::create();
    // The same awards go into a second reply, this time without attendanceDate, which makes the
    // mark result -1.
    none->set("awardList", awards);
    // Award 2 is now accepted and would get the other icon if fill reached the awards; its icon
    // staying 5 shows that it does not.
    awards->dictAt(1)->setText("accepted", "1");
    calendar.fill(*none);
    EXPECT_EQ(none->text("okCount"), "0");
    EXPECT_EQ(none->text("isOkToday"), "-1");
    EXPECT_EQ(awards->dictAt(1)->text("itemIcon"), "5");
}

// Ids run from 1 in list order, so the ids left after preparing tell which positions were removed.
engine::Ref<engine::Dictionary> livenessList(int tasks) {
    auto reply = engine::Dictionary::create();
    auto list = engine::Array::create();
    for (int i = 0; i < tasks; ++i)
        list->add(support::textDictionary({{"livenessId", std::to_string(i + 1).c_str()}}));
    reply->set("livenessInfo", list);
    return reply;
}

TEST(LivenessList, LeavesOutTheSecondAndTheFifteenthTask) {
    struct Case {
        int tasks;
        std::vector<int> shown;
    };
    // Positions count in the list as it arrived. Of 16 tasks the 15th goes and the 16th stays,
    // though removing the second first would shift both down by one. Lists too short for a
    // position lose nothing there: 2 tasks leave the first, and 0 stay 0.
    for (const Case& c : {Case{15, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                          {16, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}},
                          {14, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
                          {2, {1}},
                          {1, {1}},
                          {0, {}}}) {
        auto reply = livenessList(c.tasks);
        game::prepareLivenessList(*reply);
        std::vector<int> shown;
        for (const auto& task : *reply->array("livenessInfo"))
            shown.push_back(static_cast<engine::Dictionary*>(task.get())->intValue("livenessId"));
        EXPECT_EQ(shown, c.shown) << c.tasks << " tasks";
        // The total is set for each length, the empty list included.
        EXPECT_EQ(reply->text("totalPoint"), "100");
    }
}

// Only status 2 changes the icon; 0 and 1 keep theirs. The reply has no livenessInfo, so preparing
// must also cope with a missing task list.
TEST(LivenessList, MarksTheRewardsTaken) {
    auto reply = engine::Dictionary::create();
    auto rewards = engine::Array::create();
    for (const char* status : {"0", "1", "2"})
        rewards->add(support::textDictionary({{"status", status}, {"itemIcon", "4"}}));
    reply->set("livenessRewardInfo", rewards);
    game::prepareLivenessList(*reply);
    EXPECT_EQ(rewards->dictAt(0)->text("itemIcon"), "4");
    EXPECT_EQ(rewards->dictAt(1)->text("itemIcon"), "4");
    EXPECT_EQ(rewards->dictAt(2)->text("itemIcon"), "999999");
}

}  // namespace
