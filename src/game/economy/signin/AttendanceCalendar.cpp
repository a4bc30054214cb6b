/*
 * Works out a month's grid from one date and its weekday, then marks signed days and taken awards
 * for the page. layOut has to run before markSigned can find a cell. Replies receive the stored
 * grid itself, which a new date refills in place.
 */
#include "game/economy/signin/AttendanceCalendar.h"

#include <string>

namespace game {

namespace {

constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The icon the layouts show for an award already taken.
constexpr const char* kTakenIcon = "999999";

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int daysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kMonthLengths[month - 1];
}

int firstWeekdayOffset(int dayOfMonth, int weekday) {
    // The 10th on a Wednesday (3) gives 13 % 7 = 6, then 7 - 6 = 1, so the 1st is a Monday. The 6
    // added keeps the dividend positive, and the outer remainder turns 7 into 0 for a Sunday.
    return (7 - ((dayOfMonth - weekday + 6) % 7)) % 7;
}

bool AttendanceCalendar::layOut(const std::tm& date) {
    if (!dates_) dates_ = engine::Array::create();
    if (date.tm_year == date_.tm_year && date.tm_mon == date_.tm_mon &&
        date.tm_mday == date_.tm_mday)
        return false;
    date_ = date;
    daysInMonth_ = game::daysInMonth(year(), month());
    firstWeekday_ = firstWeekdayOffset(date_.tm_mday, date_.tm_wday);
    fillGrid();
    return true;
}

void AttendanceCalendar::fillGrid() {
    // Refilling also drops the "ok" marks, so a new day of the same month needs markSigned again.
    dates_->clear();
    int day = 1;
    for (int cell = 0; cell < kCells; ++cell) {
        auto entry = engine::Dictionary::create();
        // Cells outside the month stay as empty dictionaries, which keeps day d at index
        // firstWeekday_ + d - 1. At most 6 + 31 = 37 of the 42 cells carry a day.
        if (cell >= firstWeekday_ && day <= daysInMonth_) {
            // The layout marks today's cell.
            if (day == date_.tm_mday) entry->setText("isToday", "1");
            entry->setInt("day", day++);
        }
        dates_->add(entry);
    }
}

int AttendanceCalendar::markSigned(const engine::Array* days) {
    if (!days || days->empty() || !dates_) return -1;
    std::size_t next = 0;
    int today = 0;
    for (int day = 1; day <= daysInMonth_ && next < days->count(); ++day) {
        engine::Dictionary* cell =
            dates_->dictAt(static_cast<std::size_t>(firstWeekday_ + day - 1));
        // The list moves on only at a match, hence the ascending order: with 3, 7 the days 4 to 6
        // are passed over while 7 waits.
        if (!cell || days->intAt(next) != day) continue;
        cell->setText("ok", "1");
        if (day == date_.tm_mday) today = 1;
        ++next;
    }
    return today;
}

void AttendanceCalendar::fill(engine::Dictionary& reply) {
    engine::Array* signedDays = reply.array("attendanceDate");
    signedCount_ = signedDays ? static_cast<int>(signedDays->count()) : 0;
    reply.setInt("okCount", signedCount_);
    reply.setInt("isOkToday", markSigned(signedDays));
    reply.set("dates", dates_);
    reply.setInt("year", year());
    reply.setInt("month", month());
    if (signedDays) markAccepted(reply.array("awardList"));
}

void AttendanceCalendar::markAccepted(engine::Array* awards) {
    if (!awards) return;
    for (const auto& element : *awards)
        if (auto* award = dynamic_cast<engine::Dictionary*>(element.get());
            award && award->intValue("accepted") == 1)
            award->setText("itemIcon", kTakenIcon);
}

}  // namespace game
