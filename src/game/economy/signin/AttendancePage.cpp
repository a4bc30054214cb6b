#include "game/economy/signin/AttendancePage.h"

#include <ctime>
#include <optional>

#include "engine/core/Clock.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/attendance.h"
#include "protocol/ids/system.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace game {

namespace {

// The calendar shows years of four digits; a time beyond them is no date it can lay out.
constexpr int kFirstYear = 1000, kLastYear = 9999;
constexpr int kTmYearBase = 1900;

// The local date of a time in seconds, or none when the time is not one the calendar can show.
std::optional<std::tm> localDate(int64_t seconds) {
    if (seconds <= 0) return std::nullopt;
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Far times overflow the conversion (it fails) or give a year of many digits.
    if (!localtime_r(&time, &local) || local.tm_year < kFirstYear - kTmYearBase ||
        local.tm_year > kLastYear - kTmYearBase)
        return std::nullopt;
    return local;
}

}  // namespace

AttendancePage::~AttendancePage() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void AttendancePage::NewTab() {
    const auto tabs =
        ui::TabItem::list({{"签到", "activity_signin"}, {"活跃度", "activity_active"}});
    if (auto window = ui::TabPanel::create(tabs)) window->show();
}

void AttendancePage::loadPageData() {
    ConnectorProxy::Instance()->PushCommand(this, msg::SysTimeNotify, msg::SysTimeNotify);
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::SysTime, nullptr, msg::SysTime);
    PanelPage::loadPageData();
}

void AttendancePage::askForState() {
    ConnectorProxy::Instance()->SendCommand(nullptr, msg::AttendanceInfo, nullptr,
                                            msg::AttendanceInfo);
}

void AttendancePage::onSucceed(int tag, engine::Dictionary* reply) {
    switch (tag) {
        case msg::SysTimeNotify:
            UpdateDate(reply);
            askForState();
            break;
        case msg::AttendanceInfo:
            // A state that comes before the month is shown as it is: the time notice asks
            // for it again. Asking here would go on for as long as no notice came.
            if (calendar_.hasGrid() && reply) MakeData(reply);
            break;
        case msg::AttendanceAttend:
        case msg::AttendanceReattend:
        case msg::AttendanceAcceptAward:
            askForState();
            break;
        default:
            break;
    }
    PanelPage::onSucceed(tag, reply);
}

// A notice without a usable time (none, 0, or one that gives no date) leaves the device's.
void AttendancePage::UpdateDate(engine::Dictionary* notice) {
    std::optional<std::tm> date = localDate(notice ? notice->int64Value("time") : 0);
    if (!date) date = localDate(engine::wallSeconds());
    if (date) calendar_.layOut(*date);
}

void AttendancePage::MakeData(engine::Dictionary* reply) {
    if (reply) calendar_.fill(*reply);
}

}  // namespace game
