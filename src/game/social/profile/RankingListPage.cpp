/*
 * Turns a tap on a ranking row into a manager's profile. The row's data comes from the tapped
 * control's configuration, and only its id goes on, as the role id that the profile asks the
 * server with.
 */
#include "game/social/profile/RankingListPage.h"

#include "engine/core/Dictionary.h"
#include "engine/layout/SelectorTable.h"
#include "game/shell/ScreenOpener.h"
#include "game/social/profile/ManagerInfoPanel.h"
#include "ui/config/ControlConfigure.h"

namespace game {

void RankingListPage::showManagerInfo(engine::Control* sender) {
    const ui::ControlConfigure* config = ui::configureOf(sender);
    const engine::Dictionary* row = config ? config->getDictValue() : nullptr;
    // A row with no data or with id 0 opens nothing.
    if (!row || row->intValue("id") == 0) return;
    // A fresh dictionary keeps the row's other keys out of the profile's root.
    auto root = engine::Dictionary::create();
    root->setText("roleId", row->text("id"));
    openScreenWithRoot(ManagerInfoPanel::kLayout, root);
    finishOperatingControl(sender);
}

const engine::SelectorTable<RankingListPage> RankingListPage::selectors{
    {"showManagerInfo", &RankingListPage::showManagerInfo},
};

}  // namespace game
