/*
 * Shows seven days beginning with today, with the events of the chosen day, and leads from the
 * guild war's event into the war. The first reload fills the incoming dictionary and makes it the
 * root; later choices change marks and "details" in that root and draw it again. The chosen
 * weekday is kept in a field that getScheduleDetails compares with the clock, so it has to be set
 * before the details are built. Joining advances from reply to reply in onReply.
 */
#include "game/compete/league/SchedulePanel.h"

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/league/GuildWarSums.h"
#include "game/data/JsonData.h"
#include "game/shell/GuildWarEntry.h"
#include "protocol/ids/guild_craft.h"
#include "ui/config/ControlConfigure.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kDays = 7;
constexpr std::time_t kDay = 86400;
// Indexed by tm_wday, which counts from Sunday as 0, so the order must stay.
constexpr const char* kWeekNames[kDays] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
// The daily login gift's answer may reach the schedule; it means nothing here.
constexpr int kLoginGift = 8197;

// The numbers are stored in each day's "isToday", so the values matter and the order here does
// not.
enum class Day { TodayChosen = 2, Chosen = 4, Today = 1, Other = 3 };

std::tm localParts(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

std::time_t now() {
    return static_cast<std::time_t>(engine::wallSeconds());
}

// Monday, Wednesday and Friday (and 7, another name of Sunday's number in the table) hold
// the guild war; the other days the third event.
constexpr const char* secondRowOf(int weekday) {
    return weekday == 1 || weekday == 3 || weekday == 5 || weekday == 7 ? "2" : "3";
}

}  // namespace

// No colon, another after it, no digits or a time outside the day: no deadline.
std::optional<SignUpDeadline> signUpDeadlineOf(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto hour = guild_war::clockPart(text.substr(0, colon));
    const auto minute = guild_war::clockPart(text.substr(colon + 1));
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    // The text "20:30" gives hour 20 and minute 30, while "24:00" is refused because its hour is
    // over 23.
    return SignUpDeadline{*hour, *minute};
}

Ref<Array> getWeekList(std::time_t start) {
    auto week = Array::create();
    for (int i = 0; i < kDays; ++i) {
        const std::tm parts = localParts(start + i * kDay);
        char day[32];
        // Month and day have two digits each, as in 03月05日: ten bytes in UTF-8 and the closing
        // zero, well within the buffer.
        std::strftime(day, sizeof day, "%m月%d日", &parts);
        auto entry = Dictionary::create();
        entry->setText("day", day);
        entry->setInt("wday", parts.tm_wday);
        entry->setText("weekName", kWeekNames[parts.tm_wday]);
        // The first entry starts as both today and chosen and gets 2, the other six get 3;
        // segmentedButtonAction rewrites these marks at each choice.
        entry->setInt("isToday", static_cast<int>(i == 0 ? Day::TodayChosen : Day::Other));
        week->add(entry);
    }
    return week;
}

const engine::SelectorTable<SchedulePanel> SchedulePanel::selectors{
    {"onSelected", &SchedulePanel::onSelected},
    {"onJoin", &SchedulePanel::onJoin},
};

// The root keeps the weekday on which the page was filled, so the first day goes on being marked
// as today if midnight passes while the page is open. The clock answers only before there is a
// root.
int SchedulePanel::today() const {
    const Dictionary* root = getRootDict();
    return root ? root->intValue("today") : localParts(now()).tm_wday;
}

void SchedulePanel::reloadControls(Dictionary* data) {
    // Only the first data is taken in; once there is a root, a later argument is passed over and
    // the root is drawn again.
    if (!getRootDict() && data) {
        Ref<Array> week = getWeekList(now());
        const int first = week->dictAt(0)->intValue("wday");
        // Set before the details are built below, which judge "canJoin" by it.
        toDay_ = first;
        for (int i = 0; i < kDays; ++i) {
            // The flat keys "d0" to "d6" and "w0" to "w6" repeat what the "week" array holds.
            // Index 0 is today: on a Wednesday "w0" stands for weekday 3 and "w4" for Sunday, 0.
            data->setText("d" + std::to_string(i), week->dictAt(i)->text("day"));
            data->setText("w" + std::to_string(i), week->dictAt(i)->text("wday"));
        }
        data->setInt("today", first);
        data->set("week", week);
        setRootDict(Ref<Dictionary>(data));
        data->set("details", getScheduleDetails(first));
    }
    PanelPage::reloadControls(getRootDict() ? getRootDict() : data);
}

void SchedulePanel::segmentedButtonAction(engine::Control* sender) {
    auto* config = ui::configureOf(sender);
    const Ref<Dictionary> chosen(config ? config->getDictValue() : nullptr);
    Dictionary* root = getRootDict();
    if (!chosen || !root || !chosen->has("wday")) return;
    toDay_ = chosen->intValue("wday");
    const int first = today();
    for (Dictionary& day : engine::dictionariesOf(root->array("week"))) {
        const bool isToday = day.intValue("wday") == first;
        // The chosen day is known by its address, so the button must carry the very dictionary
        // that stands in "week"; an equal copy would leave no day marked as chosen.
        const bool isChosen = &day == chosen.get();
        const Day state = isChosen ? (isToday ? Day::TodayChosen : Day::Chosen)
                                   : (isToday ? Day::Today : Day::Other);
        day.setInt("isToday", static_cast<int>(state));
    }
    root->set("details", getScheduleDetails(toDay_));
    reloadControls(root);
}

void SchedulePanel::onSelected(engine::Control* sender) {
    Dictionary* root = getRootDict();
    if (!sender || sender->tag() < 0 || !root) return;
    // The tag is taken as a weekday. Only the events change: the chosen weekday and the marks in
    // "week" stay as they were.
    root->set("details", getScheduleDetails(sender->tag()));
    reloadControls(root);
}

// The table's rows are shared: the page shows copies with its own marks.
Ref<Array> SchedulePanel::getScheduleDetails(int weekday) const {
    auto details = Array::create();
    const Dictionary* table = JsonData::curDataJson()->dictionary("schedule");
    const std::tm local = localParts(now());
    // Row "1" belongs to every day, the second row depends on the weekday. A row the table lacks
    // is passed over, so the list holds from none to two entries.
    for (const char* key : {"1", secondRowOf(weekday)}) {
        const Dictionary* row = table ? table->dict(key) : nullptr;
        if (!row) continue;
        Ref<Dictionary> shown = row->shallowCopy();
        if (const auto deadline = signUpDeadlineOf(row->text("signUpEndTime"))) {
            // With a deadline of 20:30, sign-up is open at 20:29 and closed at 20:30. The chosen
            // day must also be today by the clock. Without a readable deadline "canJoin" is not
            // written, and the copy keeps what the table's row had.
            const bool open = local.tm_hour < deadline->hour ||
                              (local.tm_hour == deadline->hour && local.tm_min < deadline->minute);
            shown->setInt("canJoin", toDay_ == local.tm_wday && open ? 1 : 0);
        }
        details->add(shown);
    }
    return details;
}

void SchedulePanel::onJoin(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const Dictionary* row = config ? config->getDictValue() : nullptr;
    // Only the guild war's row sends anything, and what it sends is a check; the join request
    // follows from onReply if the answer calls for it.
    if (!row || row->intValue("id") != kGuildWarEvent) return;
    sendRequest({msg::GuildCraftCheck, Dictionary::create(), Ref<engine::Control>(sender)});
}

int SchedulePanel::Callback(int tag, Dictionary* reply, int result) {
    onReply(tag, reply, result);
    return 0;
}

void SchedulePanel::onReply(int tag, Dictionary* reply, int result) {
    // The schedule gives way to the war's page; it stays when that page cannot open.
    switch (followGuildWarEntry(tag, reply, result)) {
        case GuildWarStep::Join:
            // The schedule stays open after this request, and the answer to it comes back through
            // the same switch.
            return void(sendRequest({msg::GuildCraftJoin, Dictionary::create()}));
        case GuildWarStep::Opened:
            return close(false);
        case GuildWarStep::Refused:
            return;
        case GuildWarStep::NotEntry:
            break;
    }
    if (tag == kLoginGift && result == 0) return;
    // A failure is reported, the login gift's included; any other successful reply ends here
    // without effect.
    if (result != 0) onFailed(tag, result);
}

}  // namespace game
