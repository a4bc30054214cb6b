/*
 * Shows scout offers completed from templates, owned ids and the manager's level, all read again
 * whenever data is loaded. A purchase updates the points on the page and requests the club's list
 * through the hub.
 */
#include "game/team/players/PlayerExchangePanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/team/players/DraftRules.h"
#include "game/team/players/SkillDetail.h"
#include "protocol/ids/players.h"
#include "ui/config/ControlConfigure.h"

namespace game {

using engine::Dictionary;

void PlayerExchangePanel::reloadControls(Dictionary* data) {
    if (!data) return PanelPage::reloadControls(data);
    StaticGameData* cache = StaticGameData::sharedInstance();
    // Without manager information the level counts as 0, so an offer with a scout level above 0 is
    // locked.
    const Dictionary* manager = cache->getManagerInfo();
    PanelPage::reloadControls(
        scoutOffers(*data, JsonData::curDataJson()->dictionary("player_npc_info"),
                    cache->getTeamNpcIds(), manager ? manager->int64Value("level") : 0));
}

// A bought player joins the club: its list is asked for again, so that every screen that
// tells owned players apart (this one's "has", the draft's star-card question) agrees.
void PlayerExchangePanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::PlayerMakeContractScout && reply) {
        // Written before the base handler runs, so it already finds the new balance in the root.
        if (Dictionary* root = getRootDict())
            root->setText("scoutPoint", reply->text("scoutPoint"));
        ui::sendFor(MainPanel::curMainPanel(), {msg::PlayerList, Dictionary::create()});
    }
    PanelPage::onSucceed(tag, reply);
}

void PlayerExchangePanel::showSkillDetail(engine::Control* sender) {
    const ui::ControlConfigure* grid = ui::configureOf(getChildByTag(kOfferGrid));
    // The qualifier is needed because this method's name hides the free function; unqualified, the
    // call would look up the member.
    game::showSkillDetail(grid ? grid->getDictValue() : nullptr, sender);
}

const engine::SelectorTable<PlayerExchangePanel> PlayerExchangePanel::selectors{
    {"showSkillDetail", &PlayerExchangePanel::showSkillDetail},
};

}  // namespace game
