/*
 * Keeps a manager room on screen between the server's answers: it registers for the pushed rewards
 * and reports, polls the room on a timer, and switches between the rows of opponents and the score
 * bar. A poll needs a root and no match playing, and takes its room id from that root. Showing a
 * match hides both rows and removes the frame; loading a room's data brings back the row of its
 * stage. The open page is reached through a file-wide pointer, set by the constructor and cleared
 * by the destructor.
 */
#include "game/compete/rooms/ManagerRoomInfoPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/ManagerRoomListPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/match_room.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

ManagerRoomInfoPanel* current = nullptr;

constexpr int kFinishedRoom = 0, kClosingRoom = 1;

}  // namespace

ManagerRoomInfoPanel* ManagerRoomInfoPanel::curManagerRoomInfoPanel() {
    return current;
}

ManagerRoomInfoPanel::ManagerRoomInfoPanel() {
    current = this;
}

ManagerRoomInfoPanel::~ManagerRoomInfoPanel() {
    // The timer and the connector were both given this object in init, so both must let go of it
    // before it is destroyed.
    unscheduleAllSelectors();
    ConnectorProxy::Instance()->EraseCommand(this);
    // A newer page may have taken the pointer while this one was still alive; the test leaves that
    // page's entry in place.
    if (current == this) current = nullptr;
}

// The room list behind hears the room close, and shows where the player now is.
void ManagerRoomInfoPanel::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    ManagerRoomListPanel::hearClosing(*this);
}

bool ManagerRoomInfoPanel::init() {
    ConnectorProxy* proxy = ConnectorProxy::Instance();
    proxy->PushCommand(this, msg::PushMatchRoomFightReward, msg::PushMatchRoomFightReward);
    proxy->PushCommand(this, msg::BattleReport, msg::BattleReport);
    schedule(&ManagerRoomInfoPanel::updatePanel, kPollSeconds);
    return PanelPage::init();
}

const engine::SelectorTable<ManagerRoomInfoPanel> ManagerRoomInfoPanel::selectors{
    {"onQuitRoom", &ManagerRoomInfoPanel::onQuitRoom},
    {"onFight", &ManagerRoomInfoPanel::onFight},
    {"onFinishAll", &ManagerRoomInfoPanel::onFinishAll},
    {"onFightQuickConfirm", &ManagerRoomInfoPanel::onFightQuickConfirm},
    {"pressTeamMgr", &ManagerRoomInfoPanel::pressTeamMgr},
};

int ManagerRoomInfoPanel::currentRoomId() const {
    // An id that is empty or does not begin with a number gives 0, as atoi does.
    return std::atoi(curRoomId_.c_str());
}

// A poll still unanswered is not asked again behind itself.
void ManagerRoomInfoPanel::updatePanel(float) {
    const Dictionary* root = getRootDict();
    const match::ManagerMatchPanel* bar = scoreBar();
    if (!root || (bar && bar->getIsPlay())) return;
    auto fields = Dictionary::create();
    fields->setText("roomId", root->text("roomId"));
    // The mark is set once the request has really been sent, and takeRoom clears it; a refused
    // request leaves it as it was.
    if (sendRequest({msg::MatchRoomInto, fields, nullptr, {}, ui::WhenBusy::Refuse}) ==
        ui::RequestsInFlight::Outcome::Sent)
        isPoll_ = true;
}

void ManagerRoomInfoPanel::loadPageData(Dictionary* root) {
    // Stage 6 still shows the normal bar, stage 7 the elite one. A null root counts as past the
    // teams.
    const bool teams = root && root->intValue("roomProcess") < kTeamStages;
    setShown("scorebar", false);
    setShown("normalbar", teams);
    setShown("elitebar", !teams);
    PanelPage::reloadControls(root);
}

// The room's time over, the player leaves it; any other countdown (the next match's
// recovery) asks for the room again, as the page base does.
void ManagerRoomInfoPanel::timerLabelFinishCountingDown(ui::TimerLabel* label) {
    if (label && label->getName() == "endTime")
        return sendRoomRequest(msg::MatchRoomLeave, nullptr);
    PanelPage::timerLabelFinishCountingDown(label);
}

void ManagerRoomInfoPanel::finishCountingDown(int type) {
    // After setIsMatchFinish(1) neither type does anything: the room is not asked for and the page
    // is not closed.
    if (matchFinish_ == 1) return;
    if (type == kFinishedRoom) askForRoom();
    if (type == kClosingRoom) close(false);
}

void ManagerRoomInfoPanel::setIsMatchFinish(int finished) {
    matchFinish_ = finished;
    if (finished == 1) markReportJoined();
}

void ManagerRoomInfoPanel::drawSelectFrame(Ref<engine::Sprite> frame) {
    // The old frame leaves the scene before its reference is replaced, so the page holds at most
    // one; passing null just clears it.
    eraseSelectFrame();
    selectFrame_ = std::move(frame);
    if (selectFrame_) addChild(selectFrame_);
}

void ManagerRoomInfoPanel::eraseSelectFrame() {
    if (selectFrame_) selectFrame_->removeFromParent();
    selectFrame_ = nullptr;
}

void ManagerRoomInfoPanel::frameCard(const RoomTeamInfoCard& card, bool boss) {
    auto frame = engine::Sprite::create(boss ? kBossFrame : kTeamFrame);
    if (!frame) return;
    const engine::Node* bar = card.parent();
    engine::Vec2 at = card.position();
    // The card's position is relative to its bar, while the frame becomes a child of the page, so
    // the bar's offset is added: a card at (100, 40) in a bar at (20, 300) puts the frame at (120,
    // 340).
    if (bar) at = {at.x + bar->position().x, at.y + bar->position().y};
    frame->setIgnoreAnchorPointForPosition(false);
    frame->setAnchorPoint(boss ? engine::Vec2{0, 0} : engine::Vec2{0.5f, 0.5f});
    frame->setPosition(at);
    frame->setScale(kFrameScale);
    drawSelectFrame(frame);
}

void ManagerRoomInfoPanel::showMatch() {
    eraseSelectFrame();
    setShown("scorebar", true);
    setShown("normalbar", false);
    setShown("elitebar", false);
}

void ManagerRoomInfoPanel::showMatchPlaying() {
    enableButtons(false);
    showMatch();
}

void ManagerRoomInfoPanel::enableButtons(bool enabled) {
    for (const char* name : {"btn_fight", "btn_fight_quick", "btn_leave"})
        if (auto* button = controlNamed<engine::Control>(name)) button->setEnabled(enabled);
}

void ManagerRoomInfoPanel::setShown(std::string_view name, bool shown) {
    if (engine::Node* node = getControlByName(name)) node->setVisible(shown);
}

match::ManagerMatchPanel* ManagerRoomInfoPanel::scoreBar() {
    return controlNamed<match::ManagerMatchPanel>("scorebar");
}

}  // namespace game
