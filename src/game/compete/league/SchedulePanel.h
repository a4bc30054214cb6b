// The event schedule: the next seven days as a row of day buttons and, for the chosen day,
// its timed events from the static table "schedule", each with its sign-up deadline and
// whether signing up is still open today. The guild war's join button asks the server for
// the war's state and opens its sign-up page or the war itself.
//
// Layout "activity_schedule": the grid "week" of day cells (their button calls
// segmentedButtonAction with its week entry), the list "details" of event rows (their join
// button calls onJoin with its row).
#pragma once

#include <ctime>
#include <optional>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

// The seven days from the local date of `now` on: "day" ("%m月%d日"), "wday" (0 Sunday … 6
// Saturday), "weekName" and "isToday" ("2" for the first, today and chosen, "3" the others).
engine::Ref<engine::Array> getWeekList(std::time_t now);

// A sign-up deadline of the table, "H:M" on the local clock; anything else is none.
struct SignUpDeadline {
    int hour, minute;
};
std::optional<SignUpDeadline> signUpDeadlineOf(std::string_view text);

class SchedulePanel : public ui::PageOf<SchedulePanel> {
  public:
    static constexpr std::string_view kLayout = "activity_schedule";
    // The event row of the guild war.
    static constexpr int kGuildWarEvent = 2;

    int getToDay() const { return toDay_; }
    void setToDay(int weekday) { toDay_ = weekday; }

    void reloadControls(engine::Dictionary* data) override;
    void segmentedButtonAction(engine::Control* sender) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<SchedulePanel> selectors;

    // Copies of the weekday's two event rows, with "canJoin" where a row has a deadline.
    engine::Ref<engine::Array> getScheduleDetails(int weekday) const;
    void onSelected(engine::Control* sender);
    void onJoin(engine::Control* sender);

  private:
    void onReply(int tag, engine::Dictionary* reply, int result);
    int today() const;

    int toDay_ = 0;
};

using SchedulePanelLoader = ui::PageLoaderFor<SchedulePanel>;

}  // namespace game
