/*
 * Prepares the contribution page's data before the base page shows it. Both overrides do their
 * work first and then hand on to PanelPage, so the controls see the derived star and never a merit
 * figure from a button's answer. The instruction notice reads its figures from the root
 * dictionary.
 */
#include "game/compete/league/LeagueConstructionPanel.h"

#include <string>

#include "engine/layout/SelectorTable.h"
#include "network/ConnectorProxy.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

LeagueConstructionPanel::~LeagueConstructionPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<LeagueConstructionPanel> LeagueConstructionPanel::selectors{
    {"showInstruction", &LeagueConstructionPanel::showInstruction},
};

void LeagueConstructionPanel::reloadControls(Dictionary* data) {
    if (data) {
        // Star 8 gives 9 as the next one, and star 9 gives 9 again. The key must be set before the
        // base call, which fills the controls.
        const int star = data->intValue("starLev");
        data->setInt("next_star_lv", star < kTopStar ? star + 1 : star);
    }
    PanelPage::reloadControls(data);
}

void LeagueConstructionPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == getPageDataCommand() || !reply) return PanelPage::onSucceed(tag, reply);
    // The key is removed from a copy, so the reply itself keeps it.
    const Ref<Dictionary> kept = reply->shallowCopy();
    kept->remove("meritorious");
    PanelPage::onSucceed(tag, kept);
}

// The figures are numbers from the server; the notice shows them as they came.
void LeagueConstructionPanel::showInstruction(engine::Control*) {
    const Dictionary* root = getRootDict();
    // With no root yet, the notice still opens, with both figures left empty.
    const std::string spend = root ? root->text("meritorious") : std::string();
    const std::string earned = root ? root->text("meritoriousAll") : std::string();
    const std::string text = "可用功勋：" + spend + "\n历史累计获得功勋：" + earned +
                             "\n可用功勋能够在联盟商店中消耗购买商品，历史累计功勋只能用于升级"
                             "联盟之中的星级。";
    if (auto notice = ui::AlertPanel::create(text)) notice->show();
}

}  // namespace game
