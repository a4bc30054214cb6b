/*
 * Turns a friend-team reply into seats before the base page handles it, and loads the page again
 * after a finished alert or a team push. Taps and seat commands both work from the dictionary
 * attached to the control. A tap looks at the seat's teamId to choose between the member's page
 * and the invitation, while a command chooses its question by the control's command number.
 */
#include "game/social/friends/FriendTeamPanel.h"

#include <string>

#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "game/social/friends/FriendTeamSeats.h"
#include "game/social/friends/FriendText.h"
#include "protocol/ids/friends.h"
#include "ui/config/ControlConfigure.h"

namespace game {

using engine::Dictionary;

namespace {

bool isTeamPush(int tag) {
    return tag == msg::PushAgreeFriendTeamInvite || tag == msg::PushDelFriendTeamResult ||
           tag == msg::PushFriendTeamQuitResult || tag == msg::TeamExchangeLeaderNotify;
}

// The question of each seat command, naming the member; empty for another command.
std::string questionOf(int command, const std::string& name) {
    if (command == msg::ChangeFriendTeamLeader) return "确定将队长移交给" + name + "吗？";
    if (command == msg::DelFriendTeam) return "确定将" + name + "移出队伍吗？";
    return {};
}

}  // namespace

void FriendTeamPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == msg::FriendTeam && reply) {
        // The seats go into a copy: other listeners of the reply see it as it came.
        const engine::Ref<Dictionary> seated = reply->shallowCopy();
        friends::fillSeats(*seated, StaticGameData::sharedInstance()->getManagerInfo());
        // The base gets the seated copy instead of the reply, and gets it once.
        return PanelPage::onSucceed(tag, seated);
    }
    // A push is not turned into seats itself: the page is loaded again, and the base still
    // receives the push.
    if (isTeamPush(tag)) loadPageData();
    PanelPage::onSucceed(tag, reply);
}

void FriendTeamPanel::alertPanelDidFinishAndClose(engine::Object* sender) {
    PanelPage::alertPanelDidFinishAndClose(sender);
    loadPageData();
}

void FriendTeamPanel::memberPositionTapped(engine::Control* grid) {
    auto* config = ui::configureOf(grid);
    if (!config) return;
    const Dictionary* seat = config->getDictValue();
    // fillSeats gives an empty seat teamId "0" and a player alone "1". Missing seat data also
    // leads to the invitation.
    if (seat && seat->intValue("teamId") != 0) return openPanel(grid);
    config->setPanelToOpen(std::string(kInviteLayout));
    openDetail(grid);
    // The invitation layout is set for this one opening. The member branch sets no layout of its
    // own, so a later tap on a member relies on the profile being put back here.
    config->setPanelToOpen(std::string(kProfileLayout));
}

void FriendTeamPanel::askAboutMember(engine::Control* sender) {
    auto* config = ui::configureOf(sender);
    const Dictionary* seat = config ? config->getDictValue() : nullptr;
    if (!seat) return;
    const std::string question =
        questionOf(config->getCommand(), friends::escaped(seat->text("managerName")));
    // A command without a question of its own ends here, before any action.
    if (question.empty()) return;
    config->setAlertText(question);
    controlAction(sender);
}

const engine::SelectorTable<FriendTeamPanel> FriendTeamPanel::selectors{
    {"memberPositionTapped", &FriendTeamPanel::memberPositionTapped},
    {"askAboutMember", &FriendTeamPanel::askAboutMember},
};

}  // namespace game
