// The room page's replies and pushes: the room itself (the poll's too), the fight reports,
// the rewards of a fight and of the whole room, leaving, and refusals.
#include "engine/core/Array.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "game/data/DataDmc.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/match_room.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SoonMessage.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kAwardNotice = "notice_award";
constexpr const char* kFailedNotice = "notice_failed";
constexpr const char* kTryLater = "请稍后再试";

bool inTutorial() {
    return ui::ScreenHost::current().guideStatus() > 0;
}

}  // namespace

int ManagerRoomInfoPanel::Callback(int tag, Dictionary* reply, int result) {
    // A zero result without a reply matches neither branch and is dropped, so onReply can use its
    // reply untested.
    if (result == 0 && reply)
        onReply(tag, reply);
    else if (result != 0)
        onRefused(tag, result);
    return 0;
}

void ManagerRoomInfoPanel::onReply(int tag, Dictionary* reply) {
    switch (tag) {
        case msg::MatchRoomInto:
            return takeRoom(reply);
        case msg::BattleReport:
            return takeReport(reply);
        case msg::MatchRoomFight:
            refreshHub();
            // This answer only locks the other two buttons; the match itself starts when the
            // battle report reaches takeReport, which locks "btn_fight". The next room reply
            // unlocks all three through enableButtons.
            for (const char* name : {"btn_fight_quick", "btn_leave"})
                if (auto* button = controlNamed<engine::Control>(name)) button->setEnabled(false);
            return;
        case msg::PushMatchRoomFightReward:
            keepReward(reply);
            return;
        case msg::MatchRoomFightQuick:
            return takeQuickFight(reply);
        case msg::MatchRoomReward:
            // The award notice is loaded from this same dictionary, so the figure is copied to
            // "nums" before takeReward shows it.
            reply->setText("nums", reply->text("successed"));
            return takeReward(reply);
        case msg::MatchFinishAll:
            refreshHub();
            // The first gift is lifted to the top level of the reply for the award notice. If the
            // list is missing or empty, or its first entry is no dictionary, the reply goes on
            // unchanged.
            if (const engine::Array* gifts = reply->array("rewardGift"); gifts && !gifts->empty())
                if (const auto* first = dynamic_cast<const Dictionary*>(gifts->at(0))) {
                    reply->setText("itemInfoName", first->text("itemInfoName"));
                    reply->setText("num", first->text("num"));
                }
            return takeReward(reply);
        case msg::MatchRoomLeave:
            return close(false);
        default:
            return;
    }
}

// A refused or lost report is no match: the rows stay as they are.
void ManagerRoomInfoPanel::onRefused(int tag, int result) {
    if (tag == msg::BattleReport) {
        // A negative result is dropped without a word. Either way the method returns before the
        // close at its end, which other refusals reach.
        if (result > 0) PanelPage::onFailed(tag, result);
        return;
    }
    if (result < 0) return;  // a request dropped on the way changes nothing
    if (result == kAlreadyInARoom) return close(false);
    // Reports aside, this is the one positive code that does not close the page here; in the
    // tutorial even the toast is left out.
    if (result == kBusy) {
        if (inTutorial()) return;
        if (auto toast = ui::SoonMessage::create())
            toast->Show(kTryLater, ui::SoonMessage::GetColor("red"), 0);
        return;
    }
    PanelPage::onFailed(tag, result);
    close(false);
}

// Puts the reward both in the shared cache and in the page, and asks for the room's reward; the
// answer to that request comes back through onReply to takeReward.
void ManagerRoomInfoPanel::keepReward(Dictionary* reward) {
    DataDmc::curDataDmc()->set(DataDmc::kRewardDict, Ref<engine::Object>(reward));
    sendRoomRequest(msg::MatchRoomReward, nullptr);
    rewardDict_ = reward;
}

// The hub, the room and the reward are handled whatever the outcome, and the tutorial stops short
// of the windows. A non-zero "success" shows the award; zero opens the failure notice, whose
// "btn_team" is wired to pressTeamMgr on this page.
void ManagerRoomInfoPanel::takeQuickFight(Dictionary* reply) {
    refreshHub();
    askForRoom();
    keepReward(reply);
    if (inTutorial()) return;
    if (reply->intValue("success") != 0) return showAward(reply);
    auto notice = ui::Panel::create(kFailedNotice, "失败");
    if (!notice) return;
    if (auto* page = notice->getPage())
        if (auto* team = page->controlNamed<engine::Control>("btn_team"))
            team->addTarget({this, &ManagerRoomInfoPanel::pressTeamMgr},
                            engine::ControlEvent::touchUpInside);
    notice->show();
}

// The room is done: its award shows, and the player leaves it.
void ManagerRoomInfoPanel::takeReward(Dictionary* reply) {
    // The tutorial skips the award but still sends the request to leave, whose reply closes the
    // page.
    if (!inTutorial()) showAward(reply);
    sendRoomRequest(msg::MatchRoomLeave, Dictionary::create());
}

void ManagerRoomInfoPanel::showAward(Dictionary* reply) {
    auto notice = ui::Panel::create(kAwardNotice, "胜利");
    if (!notice) return;
    notice->show();
    if (ui::PanelPage* page = notice->getPage()) page->reloadControls(reply);
}

void ManagerRoomInfoPanel::refreshHub() {
    ui::ScreenHost& host = ui::ScreenHost::current();
    host.refreshHubTopBar();
    host.refreshHubCoolDowns();
}

}  // namespace game
