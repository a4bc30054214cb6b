/*
 * Builds a tabbed window over the player templates. The grouped copies are made on the first page
 * load and kept, so switching tabs only picks another group.
 */
#include "game/team/players/PlayerDatabaseTabPanel.h"

#include "engine/core/Array.h"
#include "game/data/JsonData.h"
#include "game/team/players/DraftRules.h"
#include "ui/page/PanelPage.h"
#include "ui/page/TabItem.h"

namespace game {

using engine::Ref;

namespace {

// A title's position must match its key in databaseTabs: "41-50" stands third and shows the
// players under key 2.
constexpr const char* kTabTitles[kDatabaseTabs] = {"1-30", "31-40", "41-50", "51-70", "70+"};

}  // namespace

Ref<PlayerDatabaseTabPanel> PlayerDatabaseTabPanel::create() {
    auto panel = Ref<PlayerDatabaseTabPanel>::adopt(new PlayerDatabaseTabPanel());
    return panel->init() ? panel : nullptr;
}

bool PlayerDatabaseTabPanel::init() {
    if (!TabPanel::init(ui::TabItem::list(kTabTitles, kPageLayout), kWidth, kHeight)) return false;
    setTitle(kTitle);
    return true;
}

void PlayerDatabaseTabPanel::loadDataForPage(ui::PanelPage* page) {
    if (!page) return;
    if (!playersByTab_)
        playersByTab_ = databaseTabs(JsonData::curDataJson()->dictionary("player_npc_info"));
    page->reloadControls(playersByTab_->dict(getNumCurTab()));
}

}  // namespace game
