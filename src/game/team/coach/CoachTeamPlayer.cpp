#include "game/team/coach/CoachTeamPlayer.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/friends.h"

namespace game {

bool CoachTeamPlayer::init() {
    if (!PanelPage::init()) return false;
    engine::Node::setVisible(false);
    return true;
}

void CoachTeamPlayer::setVisible(bool visible) {
    if (canBeVisible_) engine::Node::setVisible(visible);
}

bool CoachTeamPlayer::isManagerNotYetReady() const {
    const engine::Dictionary* member = getRootDict();
    const engine::Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    if (!member || !manager || member->text("managerId").empty()) return false;
    return member->intValue("managerId") == manager->intValue("managerId") &&
           member->intValue("isTeamLeader") == 0 && member->intValue("trainReady") == 0;
}

void CoachTeamPlayer::controlAction(engine::Control* sender) {
    const engine::Ref<CoachTeamPlayer> keep(this);
    if (isManagerNotYetReady())
        sendRequest({msg::TeamMemberReady, nullptr, engine::Ref<engine::Control>(sender)});
    PanelPage::controlAction(sender);
}

// The page refreshes who is ready from the list this asks for.
void CoachTeamPlayer::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == msg::TeamMemberReady)
        ConnectorProxy::Instance()->SendCommand(nullptr, msg::TeamCoachReadyList, nullptr,
                                                msg::TeamCoachReadyList);
    PanelPage::onSucceed(tag, reply);
}

// The slot's layout binds its button under a name of its own, so that the coaching page,
// which reads the slots' layout first, leaves it to the slot.
const engine::SelectorTable<CoachTeamPlayer> CoachTeamPlayer::selectors{
    {"memberReady", &CoachTeamPlayer::controlAction},
};

}  // namespace game
