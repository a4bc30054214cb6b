// The manager-room list window: a tab per room type ("普通房" normal rooms, type 1; "教练房"
// coach rooms, type 2), each a RoomListPage that asks for its first server page of rooms as
// the tab opens. The hub knows the window by its page layout, "manager_main".
//
// The window hears the room and auto-battle windows close (it is their page's delegate): a
// room closed, or an auto battle stopped with nothing left to fetch, redraws the list, so
// that it shows where the player now is; an auto battle closed with rewards still
// waiting takes the list with it. A progress page open while the list page goes (the window
// closes, or another tab is chosen) goes too, without fetching its rewards.
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"
#include "ui/page/PanelDelegate.h"
#include "ui/page/TabPanel.h"

namespace game {

class ManagerAutoBattlePanel;

class ManagerRoomListPanel : public ui::TabPanel,
                             public ProtocolCallback,
                             public ui::PanelDelegate {
  public:
    static engine::Ref<ManagerRoomListPanel> create();
    // The open list window, or null.
    static ManagerRoomListPanel* curManagerRoomListPanel();
    // The open list window, if any, hears the page's window close.
    static void hearClosing(ui::PanelPage& page);

    using TabPanel::init;
    bool init() override;
    // Replies go to the tab's page.
    int Callback(int, engine::Dictionary*, int) override { return 0; }
    void detailPanelDidClose(ui::PanelPage* page) override;
    void close(bool flag) override;

    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Ref<engine::Dictionary> root) { rootDict_ = std::move(root); }

  protected:
    ManagerRoomListPanel();
    ~ManagerRoomListPanel() override;
    void loadDataForPage(ui::PanelPage* page) override;
    void tabButtonTapped(engine::Control* button) override;

  private:
    void progressClosed(ManagerAutoBattlePanel& progress);
    void rebuildList();
    void dismissProgress();

    engine::Ref<engine::Dictionary> rootDict_;
};

}  // namespace game
