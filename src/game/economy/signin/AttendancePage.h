// The sign-in calendar, the first tab of the sign-in window: the current month as six weeks
// from a Sunday, the days the player has signed in, the sign-in, re-sign-in and monthly
// awards. The month comes from the server's time notice (771); the sign-in state (16897) is
// asked for once the month is laid out, and again after every sign-in, re-sign-in and award,
// whose buttons the layout sends.
#pragma once

#include "engine/core/Ref.h"
#include "game/economy/signin/AttendanceCalendar.h"
#include "ui/page/PageOf.h"

namespace game {

class AttendancePage : public ui::PageOf<AttendancePage> {
  public:
    // The sign-in window with its two tabs, shown at once, the calendar chosen.
    static void NewTab();

    // Listens for the time notice for good and asks for the time, then the base load.
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;

    // Lays out the month of the notice's time, or of the device clock when the notice has no
    // usable one (none, 0, or a time that gives no date of four-digit year).
    void UpdateDate(engine::Dictionary* notice);
    int CalAttendance(engine::Array* days) { return calendar_.markSigned(days); }
    void MakeData(engine::Dictionary* reply);

    const AttendanceCalendar& calendar() const { return calendar_; }

  protected:
    ~AttendancePage() override;

  private:
    void askForState();

    AttendanceCalendar calendar_;
};

using AttendancePageLoader = ui::PageLoaderFor<AttendancePage>;

}  // namespace game
