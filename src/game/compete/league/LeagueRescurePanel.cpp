/*
 * Adds one action of its own to the inherited page, a notice with the rules of a rescue, which the
 * layout reaches by the selector name "showIntroduction".
 */
#include "game/compete/league/LeagueRescurePanel.h"

#include "engine/layout/SelectorTable.h"
#include "network/ConnectorProxy.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Ref;

LeagueRescurePanel::~LeagueRescurePanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<LeagueRescurePanel> LeagueRescurePanel::selectors{
    {"showIntroduction", &LeagueRescurePanel::showIntroduction},
};

void LeagueRescurePanel::showIntroduction(engine::Control*) {
    auto notice = ui::AlertPanel::create(
        "联盟解救会正常消耗球童抢夺次数，解救成功后会获得球童70%的打工收入，被解救者会变成解救者的"
        "球童，需要手动释放。(相差超过5级，或者球童的主人是同联盟的经理，则不会显示在列表中)。");
    // The tap sends no request; if the notice could not be created, nothing is shown.
    if (notice) notice->show();
}

}  // namespace game
