#include "game/team/players/TeamDetailPanel.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "game/team/players/SkillDetail.h"

namespace game {

using engine::Dictionary;

// A player from a reply has none of the display fields the cache derives for the club's own.
void TeamDetailPanel::reloadControls(Dictionary* data) {
    if (data && !data->has("max"))
        StaticGameData::sharedInstance()->loadDetailForPlayer(data, nullptr);
    if (data && showsOtherClub_) data->setText("maxComprehensive", data->text("comprehensive"));
    PanelPage::reloadControls(data);
}

// The single player's reply carries him as the first of a list.
void TeamDetailPanel::onSucceed(int tag, Dictionary* reply) {
    const engine::Array* players = reply ? reply->array("players") : nullptr;
    Dictionary* first = players && !players->empty() ? players->dictAt(0) : nullptr;
    if (tag == getPageDataCommand() && first) return PanelPage::onSucceed(tag, first);
    PanelPage::onSucceed(tag, reply);
}

void TeamDetailPanel::showSkillDetail(engine::Control* sender) {
    game::showSkillDetail(getRootDict(), sender);
}

const engine::SelectorTable<TeamDetailPanel> TeamDetailPanel::selectors{
    {"showSkillDetail", &TeamDetailPanel::showSkillDetail},
};

}  // namespace game
