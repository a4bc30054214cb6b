#include "game/compete/rooms/ManagerRoomListPanel.h"

#include "engine/core/Array.h"
#include "game/compete/rooms/RoomListPage.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/match_room.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Ref;

namespace {

ManagerRoomListPanel* current = nullptr;

}  // namespace

Ref<ManagerRoomListPanel> ManagerRoomListPanel::create() {
    auto window = Ref<ManagerRoomListPanel>::adopt(new ManagerRoomListPanel());
    return window->init() ? window : nullptr;
}

ManagerRoomListPanel* ManagerRoomListPanel::curManagerRoomListPanel() {
    return current;
}

ManagerRoomListPanel::ManagerRoomListPanel() {
    current = this;
}

ManagerRoomListPanel::~ManagerRoomListPanel() {
    if (current == this) current = nullptr;
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool ManagerRoomListPanel::init() {
    auto tabs = engine::Array::create();
    tabs->add(ui::TabItem::create("普通房", std::string(RoomListPage::kLayout)));
    tabs->add(ui::TabItem::create("教练房", std::string(RoomListPage::kLayout)));
    if (!TabPanel::init(tabs, kWidth, kHeight)) return false;
    setTitle("经理赛");
    return true;
}

void ManagerRoomListPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page) return;
    auto fields = engine::Dictionary::create();
    fields->setInt("roomType", getNumCurTab() + 1);
    fields->setInt("page", 1);
    page->sendRequest({msg::MatchList, fields});
}

}  // namespace game
