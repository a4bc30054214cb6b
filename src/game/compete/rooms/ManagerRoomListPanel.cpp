#include "game/compete/rooms/ManagerRoomListPanel.h"

#include "engine/core/Array.h"
#include "game/compete/rooms/ManagerAutoBattlePanel.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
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

void ManagerRoomListPanel::hearClosing(ui::PanelPage& page) {
    if (current && current->parent()) page.setDelegtate(current);
}

ManagerRoomListPanel::ManagerRoomListPanel() {
    current = this;
}

ManagerRoomListPanel::~ManagerRoomListPanel() {
    if (current == this) current = nullptr;
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool ManagerRoomListPanel::init() {
    const char* const titles[] = {"普通房", "教练房"};
    if (!TabPanel::init(ui::TabItem::list(titles, RoomListPage::kLayout), kWidth, kHeight))
        return false;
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

void ManagerRoomListPanel::detailPanelDidClose(ui::PanelPage* page) {
    if (!parent()) return;  // the list itself is going
    if (auto* progress = dynamic_cast<ManagerAutoBattlePanel*>(page))
        return progressClosed(*progress);
    if (dynamic_cast<ManagerRoomInfoPanel*>(page)) rebuildList();
}

// Rewards left waiting close the list; otherwise the list shows the battle's outcome.
void ManagerRoomListPanel::progressClosed(ManagerAutoBattlePanel& progress) {
    progress.setDelegtate(nullptr);  // heard once
    if (progress.getSholdGetReward()) return close(false);
    rebuildList();
}

// Choosing the tab it stands on again builds nothing (its button is the chosen one): the
// list page forgets its list and asks for the first server page.
void ManagerRoomListPanel::rebuildList() {
    if (RoomListPage* list = dynamic_cast<RoomListPage*>(getPage())) list->redraw();
}

void ManagerRoomListPanel::tabButtonTapped(engine::Control* button) {
    dismissProgress();
    TabPanel::tabButtonTapped(button);
}

void ManagerRoomListPanel::close(bool flag) {
    const Ref<ManagerRoomListPanel> keep(this);
    dismissProgress();
    TabPanel::close(flag);
}

// A progress page whose closing was heard already is on its way out.
void ManagerRoomListPanel::dismissProgress() {
    ManagerAutoBattlePanel* progress = ManagerAutoBattlePanel::curManagerAutoBattlePanel();
    if (!progress || !progress->getDelegtate()) return;
    const Ref<ManagerAutoBattlePanel> keep(progress);
    progress->setDelegtate(nullptr);
    progress->setSholdGetReward(false);
    progress->close(false);
}

}  // namespace game
