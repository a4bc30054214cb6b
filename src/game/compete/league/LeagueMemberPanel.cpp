/*
 * Opens the detail window of a member for a leader, and gives way to a fresh league window when
 * the page's own data shows that the player no longer leads. Both decisions read "myGroupPos": the
 * tap takes it from the root dictionary, the answer handler from the reply just received.
 */
#include "game/compete/league/LeagueMemberPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/league/LeaguePanel.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

LeagueMemberPanel::~LeagueMemberPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<LeagueMemberPanel> LeagueMemberPanel::selectors{
    {"showMemberPositionPanel", &LeagueMemberPanel::showMemberPositionPanel},
};

void LeagueMemberPanel::showMemberPositionPanel(engine::Control* grid) {
    const Dictionary* root = getRootDict();
    const auto* config = ui::configureOf(grid);
    const Dictionary* member = config ? config->getDictValue() : nullptr;
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    if (!root || !member || root->intValue("myGroupPos") != LeaguePanel::kLeader) return;
    // A row with the player's own id opens nothing; without manager data the comparison is passed
    // over and the row opens.
    if (manager && member->text("managerId") == manager->text("managerId")) return;
    openDetail(grid);
}

// An officer's answer rebuilds the window too, which then opens on the league page: the
// member page is the leader's alone.
void LeagueMemberPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag != getPageDataCommand() || !reply ||
        reply->intValue("myGroupPos") == LeaguePanel::kLeader)
        return PanelPage::onSucceed(tag, reply);
    // Holds the page until the method returns, since closing may let go of the references others
    // have to it.
    const Ref<LeagueMemberPanel> keep(this);
    close(false);
    if (Ref<LeaguePanel> window = LeaguePanel::create()) window->show(true);
}

}  // namespace game
