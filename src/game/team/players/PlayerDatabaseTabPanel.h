// The player database: every NPC player of the templates in five tabs by level area
// ("1-30" to "70+"), each tab a "show_datebase" page, the lowest level area first. The
// players by tab are copies of the templates, built once when the first page loads.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/TabPanel.h"

namespace game {

class PlayerDatabaseTabPanel : public ui::TabPanel {
  public:
    // Every tab's page layout.
    static constexpr const char* kPageLayout = "show_datebase";
    static constexpr const char* kTitle = "球员资料库";

    static engine::Ref<PlayerDatabaseTabPanel> create();
    using TabPanel::init;
    bool init() override;

    engine::Dictionary* getPlayersByTab() const { return playersByTab_; }

  protected:
    PlayerDatabaseTabPanel() = default;
    void loadDataForPage(ui::PanelPage* page) override;

  private:
    engine::Ref<engine::Dictionary> playersByTab_;
};

}  // namespace game
