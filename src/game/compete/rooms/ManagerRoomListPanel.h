// The manager-room list window: a tab per room type ("普通房" normal rooms, type 1; "教练房"
// coach rooms, type 2), each a RoomListPage that asks for its first server page of rooms as
// the tab opens. The hub knows the window by its page layout, "manager_main".
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "network/ProtocolCallback.h"
#include "ui/page/TabPanel.h"

namespace game {

class ManagerRoomListPanel : public ui::TabPanel, public ProtocolCallback {
  public:
    static engine::Ref<ManagerRoomListPanel> create();
    // The open list window, or null.
    static ManagerRoomListPanel* curManagerRoomListPanel();

    using TabPanel::init;
    bool init() override;
    // Replies go to the tab's page.
    int Callback(int, engine::Dictionary*, int) override { return 0; }

    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Ref<engine::Dictionary> root) { rootDict_ = std::move(root); }

  protected:
    ManagerRoomListPanel();
    ~ManagerRoomListPanel() override;
    void loadDataForPage(ui::PanelPage* page) override;

  private:
    engine::Ref<engine::Dictionary> rootDict_;
};

}  // namespace game
