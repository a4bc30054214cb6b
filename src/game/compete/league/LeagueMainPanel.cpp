/*
 * Shows the player's own league and guards the way out of it. Data passes through
 * LeaguePanel::markLeaving before the base page fills the controls from it. Quitting goes on to
 * the control's ordinary action unless a leader still has other members.
 */
#include "game/compete/league/LeagueMainPanel.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/league/LeagueListPanel.h"
#include "game/compete/league/LeaguePanel.h"
#include "network/ConnectorProxy.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

LeagueMainPanel::~LeagueMainPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<LeagueMainPanel> LeagueMainPanel::selectors{
    {"showLeagueList", &LeagueMainPanel::showLeagueList},
    {"quitLeague", &LeagueMainPanel::quitLeague},
};

void LeagueMainPanel::reloadControls(Dictionary* data) {
    if (data) LeaguePanel::markLeaving(*data);
    PanelPage::reloadControls(data);
}

// A plain tab window knows nothing of leagues: its list is told that the player has one,
// so that its rows stay a look only.
void LeagueMainPanel::showLeagueList(engine::Control*) {
    Ref<ui::TabPanel> window =
        ui::TabPanel::create(ui::TabItem::list({{"联盟列表", LeaguePanel::kListLayout}}));
    if (!window) return;
    // The window is shown before its page is asked for. If that page is not a LeagueListPanel, the
    // cast gives null and nothing is told.
    window->show();
    if (auto* list = dynamic_cast<LeagueListPanel*>(window->getPage())) list->setInLeague(true);
}

void LeagueMainPanel::quitLeague(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    const engine::Array* members = root ? root->array("members") : nullptr;
    // The count includes the leader, so 1 means a leader alone, who may go on. Without a root or a
    // member list the check is skipped too, and the tap takes its ordinary course.
    if (root && root->intValue("myGroupPos") == LeaguePanel::kLeader && members &&
        members->count() > 1) {
        if (auto notice = ui::AlertPanel::create("先转让盟主才能退出联盟。")) notice->show();
        return;
    }
    controlAction(sender);
}

}  // namespace game
