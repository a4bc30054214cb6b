// The friends window: the friends, the blacklist (both the one list page "friend_main",
// asked for with the tab's list type) and the friend team ("friend_team"). Other screens
// open it by the first page's layout, the friend team on its tab 2.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "ui/page/TabPanel.h"

namespace game {

class FriendsTabPanel : public ui::TabPanel {
  public:
    static constexpr std::string_view kLayout = "friend_main";
    static constexpr int kFriendsTab = 0, kBlacklistTab = 1, kTeamTab = 2;

    static engine::Ref<FriendsTabPanel> create();
    using TabPanel::init;
    bool init() override;

  protected:
    FriendsTabPanel() = default;
    void loadDataForPage(ui::PanelPage* page) override;
};

}  // namespace game
