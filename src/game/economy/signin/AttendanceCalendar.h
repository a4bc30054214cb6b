// The month that the sign-in calendar shows: six weeks from a Sunday, laid out for the date
// of the server's time notice, with the days the player has signed in marked. It keeps the
// grid the calendar's reply dictionaries show, so that a later reply finds the same cells.
#pragma once

#include <ctime>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace game {

// The length of the month (1 to 12) of the year, February with 29 days in a leap year.
int daysInMonth(int year, int month);
// The weekday (0 Sunday ... 6 Saturday) of the 1st, from any day of the month and its weekday.
int firstWeekdayOffset(int dayOfMonth, int weekday);

class AttendanceCalendar {
  public:
    static constexpr int kCells = 42;

    // Lays the month of the local date out; false when that date is laid out already. The
    // grid exists from the first call on.
    bool layOut(const std::tm& date);
    bool hasGrid() const { return dates_ != nullptr; }

    // Marks the cells of the signed days, given as ascending day numbers: 1 when today is
    // among them, 0 when not, -1 for no days at all.
    int markSigned(const engine::Array* days);
    // Completes a sign-in reply with the counts, the grid and the month shown.
    void fill(engine::Dictionary& reply);

    engine::Array* dates() const { return dates_; }
    int year() const { return date_.tm_year + 1900; }
    int month() const { return date_.tm_mon + 1; }
    int day() const { return date_.tm_mday; }
    int daysInMonth() const { return daysInMonth_; }
    int firstWeekday() const { return firstWeekday_; }
    int signedCount() const { return signedCount_; }

  private:
    void fillGrid();
    static void markAccepted(engine::Array* awards);

    // No real date has day 0: at construction the stored date matches none.
    std::tm date_{};
    engine::Ref<engine::Array> dates_;
    int daysInMonth_ = 0, firstWeekday_ = 0, signedCount_ = 0;
};

}  // namespace game
