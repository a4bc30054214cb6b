// The caddy window: a tab window whose first tab follows the manager's caddy state (his own
// caddies while he is free, his master while he is enslaved), then the defeated opponents,
// the competitors and the elite-match enemies, all three on one page layout whose data
// command the window sets for the tab. The state is read as the window is built; when it
// changes the window is rebuilt, not updated.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/TabPanel.h"

namespace game {

class CaddyTabPanel : public ui::TabPanel {
  public:
    // The manager's "enslavedState".
    static constexpr int kFree = 1, kMaster = 2, kEnslaved = 3;
    static constexpr int kLostTab = 1, kCompetitorTab = 2, kEliteEnemyTab = 3;
    // The target list of the shared page layout.
    static constexpr int kTargetGridTag = 99;

    static engine::Ref<CaddyTabPanel> create();
    using TabPanel::init;
    bool init() override;

  protected:
    CaddyTabPanel() = default;
    void loadDataForPage(ui::PanelPage* page) override;
};

// The caddy state kept with the manager's information, and a change of it.
int caddyState();
void storeCaddyState(int state);

}  // namespace game
