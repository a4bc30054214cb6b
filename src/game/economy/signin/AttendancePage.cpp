#include "game/economy/signin/AttendancePage.h"

#include <ctime>

#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace game {

engine::Ref<AttendancePage> AttendancePage::create() {
    auto page = engine::Ref<AttendancePage>::adopt(new AttendancePage);
    return page->init() ? page : nullptr;
}

AttendancePage::~AttendancePage() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

void AttendancePage::NewTab() {
    auto tabs = engine::Array::create();
    tabs->add(ui::TabItem::create("签到", "activity_signin"));
    tabs->add(ui::TabItem::create("活跃度", "activity_active"));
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

void AttendancePage::UpdateDate(engine::Dictionary* notice) {
    std::time_t time = notice ? static_cast<std::time_t>(notice->int64Value("time")) : 0;
    if (time <= 0) time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    calendar_.layOut(local);
}

void AttendancePage::MakeData(engine::Dictionary* reply) {
    if (reply) calendar_.fill(*reply);
}

}  // namespace game
