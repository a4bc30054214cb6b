// The event schedule from the hub: the week's days, the chosen day's events and whether
// their sign-up is still open, and the guild war's join button, which leads to its sign-up
// page or to the war itself by the war's state.
#include <gtest/gtest.h>

#include <ctime>
#include <tuple>

#include "engine/core/Clock.h"
#include "game/compete/CompeteFixture.h"
#include "game/compete/league/SchedulePanel.h"
#include "game/data/JsonData.h"
#include "game/shell/GuildWarEntry.h"
#include "protocol/ids/guild_craft.h"
#include "ui/widgets/CcbButton.h"

namespace compete_test {
namespace {

using game::SchedulePanel;

// The local time of that day and hour, as the device's clock gives it.
engine::WallTime localTime(int year, int month, int day, int hour, int minute) {
    // std::tm counts years from 1900 and months from zero, so 2026 and 12 go in as 126 and 11.
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // Minus one lets mktime work out from the date whether summer time applies; a fixed zero could
    // put the hour off by one in a zone that observes it.
    parts.tm_isdst = -1;
    return engine::WallTime(std::chrono::seconds(std::mktime(&parts)));
}

// Opens the schedule under a frozen clock and reads back what its root dictionary holds. The page
// is looked up anew on each call, so no pointer outlives a page that has closed.
class ScheduleTest : public CompeteTest {
  protected:
    // The frozen time is shared state outside the fixture, so it is released here; otherwise the
    // next test would start on this one's date.
    void TearDown() override {
        engine::testclock::release();
        CompeteTest::TearDown();
    }
    // Taps the hub's schedule on that day (2026-12-28 is a Monday) at that time.
    SchedulePanel* openOn(int day, int hour, int minute) {
        // The clock has to stand at the wanted time before the tap, because the page takes today
        // and the open sign-ups from it.
        engine::testclock::freeze(localTime(2026, 12, day, hour, minute));
        tap(hub->getControlByName("act", hub->getChildByTag(109)));
        // Waits for the data as well as the page, since week() and detail() read the root
        // dictionary without checking it. EXPECT stands here because gtest's ASSERT macros need a
        // function returning void; callers assert on the returned pointer instead.
        EXPECT_TRUE(until([&] { return schedule() && schedule()->getRootDict(); }));
        return schedule();
    }
    // Null when that layout is not on show or is another type, which is how the tests tell that
    // the schedule has closed.
    SchedulePanel* schedule() const {
        return dynamic_cast<SchedulePanel*>(page(SchedulePanel::kLayout));
    }
    // Matches part of a node's text, for messages whose full wording is longer; nodes that report
    // no text are passed over.
    engine::Node* containing(std::string_view words) const {
        return findFirst([&](engine::Node* node) {
            engine::NodeReport report;
            node->report(report);
            return report.text && report.text->find(words) != std::string::npos;
        });
    }
    engine::Array* week() const { return schedule()->getRootDict()->array("week"); }
    std::string detail(std::size_t row, std::string_view key) const {
        engine::Array* details = schedule()->getRootDict()->array("details");
        engine::Dictionary* shown = details ? details->dictAt(row) : nullptr;
        return shown ? shown->text(key) : "<none>";
    }
    // The day cell's button of the week entry at that place.
    engine::Node* dayButton(std::size_t index) const {
        // The button is matched by the entry object it carries, not by equal contents, and hidden
        // buttons are skipped, so a tap lands on the cell that stands for this very day.
        engine::Dictionary* entry = week()->dictAt(index);
        return findFirst([&](engine::Node* node) {
            auto* button = dynamic_cast<ui::CcbButton*>(node);
            return button && button->isVisible() && button->getDictValue() == entry;
        });
    }
};

TEST_F(ScheduleTest, AMondayShowsTheWeekAndTheGuildWarOpenForSignUp) {
    ASSERT_TRUE(openOn(28, 10, 30));
    ASSERT_EQ(week()->count(), 7u);
    // The mark combines two facts: "2" is today and chosen, "1" today but not chosen, "4" another
    // day that is chosen, "3" neither.
    EXPECT_EQ(week()->dictAt(0)->text("isToday"), "2");
    EXPECT_EQ(week()->dictAt(0)->text("wday"), "1");
    EXPECT_EQ(schedule()->getRootDict()->text("d0"), "12月28日");
    EXPECT_EQ(schedule()->getRootDict()->text("d4"), "01月01日");  // across the year's end
    // Weekdays run from 0 for Sunday. The week starts at today, here Monday the 28th, so place 6
    // is Sunday, 3 January.
    EXPECT_EQ(schedule()->getRootDict()->text("w6"), "0");
    EXPECT_EQ(schedule()->getToDay(), 1);
    EXPECT_EQ(detail(0, "id"), "1");
    EXPECT_EQ(detail(0, "canJoin"), "") << "an event without a deadline";
    EXPECT_EQ(detail(1, "id"), "2");
    EXPECT_EQ(detail(1, "canJoin"), "1");
    EXPECT_TRUE(findText("公会战"));
    EXPECT_TRUE(findText("参 加"));
    // The canJoin flag belongs to the rows shown for one moment. Written into the shared table, it
    // would outlast this page and its time of day.
    const engine::Dictionary* table = game::JsonData::curDataJson()->dictionary("schedule");
    EXPECT_FALSE(table->dict("2")->has("canJoin")) << "the shared table stays as it was";
    shot("activity_schedule");
}

TEST_F(ScheduleTest, ChoosingAnotherDayMarksItAndShowsItsEventsClosed) {
    ASSERT_TRUE(openOn(29, 10, 30));  // a Tuesday
    EXPECT_EQ(detail(1, "id"), "3");
    EXPECT_EQ(detail(1, "canJoin"), "1");  // its deadline is 11:00
    // Place 1 is tomorrow, as the week begins with today: opened on Tuesday, it is Wednesday.
    // getToDay() then gives the chosen weekday, 3, not the current one.
    tap(dayButton(1));
    EXPECT_EQ(schedule()->getToDay(), 3);
    const char* marks[] = {"1", "4", "3", "3", "3", "3", "3"};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(week()->dictAt(i)->text("isToday"), marks[i]) << i;
    // Event 2 was open on Monday at this same hour, but here it belongs to tomorrow, so it reads
    // "0" and no join button is left on the page.
    EXPECT_EQ(detail(1, "id"), "2");
    EXPECT_EQ(detail(1, "canJoin"), "0");
    EXPECT_FALSE(findText("参 加"));
    // Tuesday the 29th plus five days is Sunday, 3 January. The earlier choice must fall back from
    // "4" to "3", so that one day at a time is marked.
    tap(dayButton(5));  // Sunday
    EXPECT_EQ(week()->dictAt(1)->text("isToday"), "3");
    EXPECT_EQ(detail(0, "id"), "1");
    EXPECT_EQ(detail(1, "id"), "3");
    // Back on today, the mark returns to "2" and the sign-up is open again: viewing another day
    // closes nothing for good.
    tap(dayButton(0));
    EXPECT_EQ(week()->dictAt(0)->text("isToday"), "2");
    EXPECT_EQ(detail(1, "canJoin"), "1");
}

TEST_F(ScheduleTest, SignUpClosesAtItsDeadlineOnTheMinute) {
    // Tuesday's second event closes at 11:00, and that minute itself is already closed. 9:05
    // guards against comparing the parts separately: its minute 5 is past 0, yet hour 9 comes
    // before 11. At 12:00 the minutes are equal and the hour decides.
    for (const auto& [hour, minute, open] :
         {std::tuple{10, 59, "1"}, {11, 0, "0"}, {9, 5, "1"}, {12, 0, "0"}}) {
        SCOPED_TRACE(std::to_string(hour) + ":" + std::to_string(minute));
        engine::testclock::freeze(localTime(2026, 12, 29, hour, minute));
        // A panel built without the hub is enough, as reloadControls fills the details even from
        // an empty dictionary. Each time gets a new panel, so no flag is carried over from the
        // last one.
        auto panel = SchedulePanel::create();
        panel->reloadControls(engine::Dictionary::create());
        EXPECT_EQ(panel->getRootDict()->array("details")->dictAt(1)->text("canJoin"), open);
    }
}

TEST_F(ScheduleTest, AMalformedDeadlineIsNoDeadline) {
    // Each text breaks one rule: both parts present, digits alone, hour below 24, minute below 60,
    // a single colon, no sign and no third hour digit. The result is then empty rather than a
    // deadline at some odd time.
    for (const char* text :
         {"", "19", "19:", ":30", "a:30", "19:3x", "24:00", "19:60", "1:2:3", "-1:30", "123:00"})
        EXPECT_FALSE(game::signUpDeadlineOf(text)) << text;
    // A single hour digit is accepted, and the minute's leading zero does not matter: "05" reads
    // as 5.
    const auto deadline = game::signUpDeadlineOf("9:05");
    ASSERT_TRUE(deadline);
    EXPECT_EQ(deadline->hour, 9);
    EXPECT_EQ(deadline->minute, 5);
}

TEST_F(ScheduleTest, JoiningBeforeSignUpAsksForTheStateAndOpensTheSignUpPage) {
    ASSERT_TRUE(openOn(28, 10, 30));
    // The tap first asks for the war's state; the page to open is chosen when the answer comes,
    // hence the wait for the message and then for the layout.
    tap(findText("参 加"));
    ASSERT_TRUE(arrived(msg::GuildCraftCheck));
    ASSERT_TRUE(until([&] { return page(game::kGuildWarSignUpLayout) != nullptr; }));
    EXPECT_EQ(page(game::kGuildWarSignUpLayout)->getRootDict()->text("state"), "1")
        << "the sign-up page starts from the war's state";
    EXPECT_FALSE(schedule()) << "the schedule gave way";
    ASSERT_TRUE(arrived(msg::GuildCraftHistory)) << "the sign-up page's own data";
}

TEST_F(ScheduleTest, JoiningWhileSignedUpOrAtWarAsksToJoinAndOpensTheWarOrTheSignUpPage) {
    struct Case {
        const char* state;
        const char* joined;
        int result;
        const char* opened;
    };
    // The war page opens when the join succeeds with a sectId other than zero, here 3. A sectId of
    // 0 or a refused join, 11001, leads to the sign-up page.
    for (const Case& c : {Case{"5", R"({"sectId": 3})", 0, game::kGuildWarLayout.data()},
                          Case{"4", R"({"sectId": 0})", 0, game::kGuildWarSignUpLayout.data()},
                          Case{"5", "{}", 11001, game::kGuildWarSignUpLayout.data()}}) {
        SCOPED_TRACE(c.opened);
        server->reply(msg::GuildCraftCheck, std::string(R"({"state": )") + c.state + "}");
        server->reply(msg::GuildCraftJoin, c.joined, static_cast<uint16_t>(c.result));
        ASSERT_TRUE(openOn(28, 10, 30));
        // The server's count runs on through the rounds, so each round measures from its own
        // start; otherwise the first round's join would satisfy the later waits.
        const std::size_t joins = server->count(msg::GuildCraftJoin);
        tap(findText("参 加"));
        ASSERT_TRUE(arrived(msg::GuildCraftJoin, joins + 1));
        ASSERT_TRUE(until([&] { return page(c.opened) != nullptr; }));
        EXPECT_FALSE(schedule());
        // The sign-up page is given state 5 in both cases that reach it, also where the check
        // answered 4.
        if (c.opened == game::kGuildWarSignUpLayout)
            EXPECT_EQ(page(c.opened)->getRootDict()->text("state"), "5");
        // The next round taps the hub again, so the opened window has to be gone; the frames let
        // its closing finish.
        window(c.opened)->close(false);
        frames(3);
    }
}

TEST_F(ScheduleTest, OnlyTheGuildWarsButtonSendsAndTheLoginGiftIsIgnored) {
    ASSERT_TRUE(openOn(28, 10, 30));
    // A hand-made button carrying event 3 goes straight to onJoin, so the test does not depend on
    // which events the day shows.
    auto button = ui::CcbButton::create();
    auto other = engine::Dictionary::create();
    other->setText("id", "3");
    button->setDictValue(other);
    schedule()->onJoin(button);
    // A few frames give a message the chance to go out; without them a count of zero would prove
    // little.
    frames(5);
    EXPECT_EQ(server->count(msg::GuildCraftCheck), 0u);
    schedule()->Callback(8197, engine::Dictionary::create(), 0);
    // The second reply has no body and a non-zero last argument, so the page must manage without a
    // dictionary and still show its busy message.
    schedule()->Callback(8197, nullptr, 1);
    EXPECT_TRUE(containing("系统繁忙"));
}

}  // namespace
}  // namespace compete_test
