// The room page's replies and pushes: the room itself (the poll's too), the fight reports,
// the rewards of a fight and of the whole room, leaving, and refusals.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Clock.h"
#include "engine/io/JsonReader.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"
#include "protocol/MessageIds.h"
#include "ui/config/DictionaryHelpers.h"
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

// The team's static row names it; teams without a row keep what the server sent.
void nameFromTable(Dictionary& opponent) {
    const Dictionary* rows = JsonData::curDataJson()->dictionary("team_npc");
    const Dictionary* row = rows ? rows->dict(opponent.text("teamId")) : nullptr;
    if (!row) return;
    opponent.setText("managerName", row->text("teamName"));
    opponent.setText("teamIcon", row->text("teamIcon"));
    opponent.setText("teamLevel", row->text("teamLevel"));
}

}  // namespace

int ManagerRoomInfoPanel::Callback(int tag, Dictionary* reply, int result) {
    const Ref<ManagerRoomInfoPanel> keep(this);
    const Ref<Dictionary> keepReply(reply);
    const Ref<engine::Node> control = settleReply(tag, result);
    if (result == 0 && reply)
        onReply(tag, reply);
    else if (result != 0)
        onRefused(tag, result);
    afterReply(control, tag, reply, result);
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
            for (const char* name : {"btn_fight_quick", "btn_leave"})
                if (auto* button = controlNamed<engine::Control>(name)) button->setEnabled(false);
            return;
        case msg::PushMatchRoomFightReward:
            keepReward(reply);
            return;
        case msg::MatchRoomFightQuick:
            return takeQuickFight(reply);
        case msg::MatchRoomReward:
            reply->setText("nums", reply->text("successed"));
            return takeReward(reply);
        case msg::MatchFinishAll:
            refreshHub();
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
        if (result > 0) PanelPage::onFailed(tag, result);
        return;
    }
    if (result < 0) return;  // a request dropped on the way changes nothing
    if (result == kAlreadyInARoom) return close(false);
    if (result == kBusy) {
        if (inTutorial()) return;
        if (auto toast = ui::SoonMessage::create())
            toast->Show(kTryLater, ui::SoonMessage::GetColor("red"), 0);
        return;
    }
    PanelPage::onFailed(tag, result);
    close(false);
}

void ManagerRoomInfoPanel::takeRoom(Dictionary* reply) {
    auto* endTime = controlNamed<ui::TimerLabel>("endTime");
    const bool standing = reply->intValue("matchEndTime") < 0;
    if (standing) reply->setInt("matchEndTime", kStandingEndTime);
    if (endTime) endTime->setAutoRun(!standing);
    reply->setInt("matchRecoveTime", reply->int64Value("matchRecoveTime") - engine::wallSeconds());
    const int stage = reply->intValue("roomProcess");
    reply->setInt("allFightTickNeed", (kAllStages - stage) * kTicketsPerStage);
    setRootDict(Ref<Dictionary>(reply));
    curRoomId_ = reply->text("roomId");
    const bool boss = stage >= kTeamStages;
    engine::Array* row = reply->array(boss ? "roomBosses" : "roomTeams");
    nameOpponents(row);
    aimAtCurrent(row, boss);
    isPoll_ = false;
    enableButtons(true);
    loadPageData(reply);
    joinMatchUnderWay();
}

void ManagerRoomInfoPanel::nameOpponents(engine::Array* row) {
    for (Dictionary& opponent : engine::dictionariesOf(row)) nameFromTable(opponent);
}

// The poll's answer moves the frame too, so that Fight takes on the framed opponent.
void ManagerRoomInfoPanel::aimAtCurrent(engine::Array* row, bool boss) {
    int index = 0;
    for (const Dictionary& opponent : engine::dictionariesOf(row)) {
        const int status = opponent.intValue("status");
        if (status == 1 || status == 4) break;
        ++index;
    }
    if (!row || static_cast<std::size_t>(index) >= row->count()) return;
    process_ = boss ? index + kTeamStages : index;
    engine::Node* bar = getControlByName(boss ? "elitebar" : "normalbar");
    if (!bar) return;
    const std::vector<Ref<engine::Node>> cards = bar->children();
    for (const Ref<engine::Node>& child : cards)
        if (auto* card = dynamic_cast<RoomTeamInfoCard*>(child.get());
            card && card->slot() == index)
            return frameCard(*card, boss);
}

// A match that began less than 18 s ago on the server's clock is joined where it stands.
void ManagerRoomInfoPanel::joinMatchUnderWay() {
    const Ref<Dictionary> kept(DataDmc::curDataDmc()->getManagerMatch());
    if (!kept) return;
    const std::string text = kept->text("strReport");
    const auto report = engine::JsonReader::parseDictionary(text);
    if (!report) return;
    const Dictionary* info = report->dict("info");
    const int64_t began = info ? info->int64Value("timestamp") : 0;
    const int64_t elapsed = ui::ScreenHost::current().serverTime() - began;
    if (elapsed > kLatestJoinSeconds) return;
    match::ManagerMatchPanel* bar = scoreBar();
    if (!bar) return;
    enableButtons(false);
    showMatch();
    DataDmc::curDataDmc()->setManagerMatch(kept);
    bar->initData(text);
    bar->play(static_cast<int>(elapsed));
}

void ManagerRoomInfoPanel::takeReport(Dictionary* report) {
    if (auto* endTime = controlNamed<ui::TimerLabel>("endTime")) {
        endTime->setAutoRun(true);
        endTime->setInterval(kRestartInterval, false);
        endTime->reloadData(getRootDict());
    }
    showMatch();
    if (auto* fight = controlNamed<engine::Control>("btn_fight")) fight->setEnabled(false);
    if (report->intValue("reportType") != kManagerRoomReport) return;
    auto kept = Dictionary::create();
    kept->setText("strReport", report->text("report"));
    DataDmc::curDataDmc()->setManagerMatch(kept);
    if (match::ManagerMatchPanel* bar = scoreBar()) {
        bar->initData(report->text("report"));
        bar->play();
    }
}

void ManagerRoomInfoPanel::keepReward(Dictionary* reward) {
    DataDmc::curDataDmc()->set(DataDmc::kRewardDict, Ref<engine::Object>(reward));
    sendRoomRequest(msg::MatchRoomReward, nullptr);
    rewardDict_ = reward;
}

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
