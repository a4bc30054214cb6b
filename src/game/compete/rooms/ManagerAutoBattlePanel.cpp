/*
 * Keeps an auto battle's progress on screen by asking the server for its state again and again. A
 * state reply arms a one-shot timer and refills the page; that timer, the end of the countdown and
 * a collected reward send the next request. A reply to stopping either shows the rewards still to
 * collect or closes the page. shouldGetReward_ starts true and records, for whoever hears the page
 * close, whether rewards are still waiting.
 */
#include "game/compete/rooms/ManagerAutoBattlePanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/ManagerRoomListPanel.h"
#include "game/compete/rooms/RoomListPage.h"
#include "protocol/ids/match_room.h"
#include "ui/page/SoonMessage.h"
#include "ui/widgets/TimerLabel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The page built last; a plain pointer that owns nothing.
ManagerAutoBattlePanel* current = nullptr;

}  // namespace

// With 650 s left the result is 50, the rest of the current match; with 600 it is 300, as the
// remainder is 0; with 300 or less, or a time already past, it is 0.
int secondsToAskAgain(long long leftTime) {
    if (leftTime <= ManagerAutoBattlePanel::kSecondsPerMatch) return 0;
    const auto rest = static_cast<int>(leftTime % ManagerAutoBattlePanel::kSecondsPerMatch);
    return rest == 0 ? ManagerAutoBattlePanel::kSecondsPerMatch : rest;
}

ManagerAutoBattlePanel* ManagerAutoBattlePanel::curManagerAutoBattlePanel() {
    return current;
}

ManagerAutoBattlePanel::ManagerAutoBattlePanel() {
    current = this;
}

ManagerAutoBattlePanel::~ManagerAutoBattlePanel() {
    // A newer page may have registered before this one is destroyed, and its pointer must stay.
    if (current == this) current = nullptr;
}

void ManagerAutoBattlePanel::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    ManagerRoomListPanel::hearClosing(*this);
}

const engine::SelectorTable<ManagerAutoBattlePanel> ManagerAutoBattlePanel::selectors{
    {"onCancel", &ManagerAutoBattlePanel::onCancel},
    {"onGet", &ManagerAutoBattlePanel::onGet},
};

// The battle's times are the server's; the device's clock measures what is left of them.
void ManagerAutoBattlePanel::loadPage(Dictionary* state) {
    if (!state) return;
    // Ten matches with four finished leave six.
    state->setInt("leftNums", state->int64Value("allNums") - state->int64Value("finishNums"));
    state->setInt("leftTime", state->int64Value("matchAutoEndTime") - engine::wallSeconds());
    // The delegate is in place before reloadControls passes the data on, so that the countdown's
    // end reaches timerLabelFinishCountingDown.
    if (auto* countdown = controlNamed<ui::TimerLabel>("lab_time")) countdown->setDelegate(this);
    reloadControls(state);
}

void ManagerAutoBattlePanel::sendMsg() {
    sendRequest({msg::MatchRoomAutoInfo, Dictionary::create()});
}

// Fires once per arming; the state reply it asks for arms the next one in takeState.
void ManagerAutoBattlePanel::askAgain(float) {
    sendMsg();
}

void ManagerAutoBattlePanel::timerLabelFinishCountingDown(ui::TimerLabel*) {
    sendMsg();
}

void ManagerAutoBattlePanel::onCancel(engine::Control* sender) {
    sendRequest({msg::MatchRoomAutoEnd, Dictionary::create(), Ref<engine::Control>(sender)});
}

void ManagerAutoBattlePanel::onGet(engine::Control* sender) {
    sendRequest({msg::MatchRoomAutoGetReward, Dictionary::create(), Ref<engine::Control>(sender)});
}

int ManagerAutoBattlePanel::Callback(int tag, Dictionary* reply, int result) {
    // A failed state request stays silent, since timers send it without the player's doing;
    // failures of the two buttons are shown.
    if (result == 0 && reply)
        onReply(tag, reply);
    else if (result != 0 && tag != msg::MatchRoomAutoInfo)
        onFailed(tag, result);
    return 0;
}

void ManagerAutoBattlePanel::onReply(int tag, Dictionary* reply) {
    switch (tag) {
        case msg::MatchRoomAutoInfo:
            return takeState(reply);
        case msg::MatchRoomAutoGetReward:
            return takeReward(reply);
        case msg::MatchRoomAutoEnd:
            return takeEnd(reply);
        default:
            return;
    }
}

void ManagerAutoBattlePanel::takeState(Dictionary* reply) {
    // A state may also arrive after the countdown's end or a collected reward, while an earlier
    // timer is still pending; dropping that one keeps a single timer running.
    unschedule(&ManagerAutoBattlePanel::askAgain);
    // Worked out from the reply itself, because loadPage adds "leftTime" later.
    const long long left = reply->int64Value("matchAutoEndTime") - engine::wallSeconds();
    if (const int wait = secondsToAskAgain(left); wait > 0)
        scheduleOnce(&ManagerAutoBattlePanel::askAgain, static_cast<float>(wait));
    setRootDict(Ref<Dictionary>(reply));
    loadPage(reply);
}

void ManagerAutoBattlePanel::takeReward(Dictionary* reply) {
    toastShown_ = true;
    if (auto toast = ui::SoonMessage::create())
        toast->Show(engine::format("获得经理经验%s和球员经验%s", reply->text("rewardExp").c_str(),
                                   reply->text("rewardPlayerExp").c_str()),
                    ui::SoonMessage::GetColor("green"), 0);
    // Cleared before closing, because the room list hears the close and acts on whether rewards
    // are still waiting.
    shouldGetReward_ = false;
    // An ended battle closes the page; one still running is asked for its new state.
    if (reply->intValue("isEnd") == 1) return close(false);
    sendMsg();
}

void ManagerAutoBattlePanel::takeEnd(Dictionary* reply) {
    // Stopping with experience earned keeps the page open on this reply, so the player can collect
    // it. The timer goes, so that it does not ask for a state that would replace the reply, and
    // shouldGetReward_ keeps its value.
    if (reply->intValue("rewardExp") > 0) {
        unschedule(&ManagerAutoBattlePanel::askAgain);
        setRootDict(Ref<Dictionary>(reply));
        return loadPage(reply);
    }
    shouldGetReward_ = false;
    if (RoomListPage* list = RoomListPage::curRoomListPage()) list->redraw();
    close(false);
}

}  // namespace game
