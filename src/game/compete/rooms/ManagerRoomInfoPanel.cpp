#include "game/compete/rooms/ManagerRoomInfoPanel.h"

#include "engine/core/Log.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/ManagerRoomListPanel.h"
#include "game/compete/rooms/RoomListPage.h"
#include "network/ConnectorProxy.h"
#include "protocol/MessageIds.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabPanel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

ManagerRoomInfoPanel* current = nullptr;

constexpr const char* kQuickQuestion = "确认消费2球券快速完成一场经理赛？";
constexpr int kFinishedRoom = 0, kClosingRoom = 1;

}  // namespace

Ref<ManagerRoomInfoPanel> ManagerRoomInfoPanel::create() {
    auto page = Ref<ManagerRoomInfoPanel>::adopt(new ManagerRoomInfoPanel());
    return page->init() ? page : nullptr;
}

ManagerRoomInfoPanel* ManagerRoomInfoPanel::curManagerRoomInfoPanel() {
    return current;
}

ManagerRoomInfoPanel::ManagerRoomInfoPanel() : unused_(engine::Array::create()) {
    current = this;
}

// The list behind the room is rebuilt on its tab, so that it shows where the player now is.
ManagerRoomInfoPanel::~ManagerRoomInfoPanel() {
    ManagerRoomListPanel* window = ManagerRoomListPanel::curManagerRoomListPanel();
    if (window && window->parent()) {
        window->selectTab(window->getNumCurTab());
        if (RoomListPage* list = RoomListPage::curRoomListPage()) list->redraw();
    }
    unscheduleAllSelectors();
    ConnectorProxy::Instance()->EraseCommand(this);
    if (current == this) current = nullptr;
}

bool ManagerRoomInfoPanel::init() {
    ConnectorProxy* proxy = ConnectorProxy::Instance();
    proxy->PushCommand(this, msg::PushMatchRoomFightReward, msg::PushMatchRoomFightReward);
    proxy->PushCommand(this, msg::BattleReport, msg::BattleReport);
    schedule(&ManagerRoomInfoPanel::updatePanel, kPollSeconds);
    return PanelPage::init();
}

engine::ControlHandler ManagerRoomInfoPanel::resolveControlSelector(engine::Object* target,
                                                                    std::string_view name) {
    using P = ManagerRoomInfoPanel;
    static const engine::SelectorTable<P> selectors{
        {"onQuitRoom", &P::onQuitRoom},     {"onFight", &P::onFight},
        {"onFinishAll", &P::onFinishAll},   {"onFightQuickConfirm", &P::onFightQuickConfirm},
        {"pressTeamMgr", &P::pressTeamMgr},
    };
    return selectors.bind(this, target, name).orElse([&] {
        return PanelPage::resolveControlSelector(target, name);
    });
}

int ManagerRoomInfoPanel::currentRoomId() const {
    return std::atoi(curRoomId_.c_str());
}

// A poll still unanswered is not asked again behind itself.
void ManagerRoomInfoPanel::updatePanel(float) {
    const Dictionary* root = getRootDict();
    const match::ManagerMatchPanel* bar = scoreBar();
    if (!root || (bar && bar->getIsPlay())) return;
    auto fields = Dictionary::create();
    fields->setText("roomId", root->text("roomId"));
    if (sendRequest({msg::MatchRoomInto, fields, nullptr, {}, ui::WhenBusy::Refuse}) ==
        ui::RequestsInFlight::Outcome::Sent)
        isPoll_ = true;
}

void ManagerRoomInfoPanel::loadPageData(Dictionary* root) {
    const bool teams = root && root->intValue("roomProcess") < kTeamStages;
    setShown("scorebar", false);
    setShown("normalbar", teams);
    setShown("elitebar", !teams);
    PanelPage::reloadControls(root);
}

Dictionary* ManagerRoomInfoPanel::target() const {
    const Dictionary* root = getRootDict();
    if (!root || process_ < 0) return nullptr;
    const bool boss = process_ >= kTeamStages;
    const engine::Array* row = root->array(boss ? "roomBosses" : "roomTeams");
    const std::size_t index = static_cast<std::size_t>(boss ? process_ - kTeamStages : process_);
    return row && index < row->count() ? dynamic_cast<Dictionary*>(row->at(index)) : nullptr;
}

void ManagerRoomInfoPanel::onFight(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    const bool rows = root->has("roomBosses") && root->has("roomTeams");
    if (ui::ScreenHost::current().guideStatus() > 0) {
        onFightQuick(nullptr);
        if (rows) finishOperatingControl(sender);
        return;
    }
    if (rows) fightWith(msg::MatchRoomFight, sender);
}

void ManagerRoomInfoPanel::onFightQuickConfirm(engine::Control* sender) {
    auto alert = ui::AlertPanel::create(kQuickQuestion, true);
    if (!alert) return;
    if (sender) sender->setEnabled(false);
    alert->setTarget(this);
    alert->setAcceptAction(&ManagerRoomInfoPanel::onFightQuick);
    alert->setCancelAction(&ManagerRoomInfoPanel::onFightQuickCancelled);
    alert->show();
}

void ManagerRoomInfoPanel::onFightQuick(engine::Object*) {
    const Dictionary* root = getRootDict();
    if (!root || !root->has("roomBosses") || !root->has("roomTeams")) return;
    fightWith(msg::MatchRoomFightQuick, controlNamed<engine::Control>("btn_fight_quick"));
}

void ManagerRoomInfoPanel::onFightQuickCancelled(engine::Object*) {
    if (auto* quick = controlNamed<engine::Control>("btn_fight_quick")) quick->setEnabled(true);
}

// An opponent off the room's rows is no fight: the server would be asked for team 0.
void ManagerRoomInfoPanel::fightWith(int command, engine::Control* sender) {
    const Dictionary* opponent = target();
    if (!opponent) {
        if (sender) sender->setEnabled(true);
        return engine::log("ManagerRoomInfoPanel: no opponent at stage %d", process_);
    }
    auto fields = Dictionary::create();
    fields->setText("roomId", getRootDict()->text("roomId"));
    fields->setText("teamId", opponent->text("teamId"));
    sendRoomRequest(command, fields, sender);
}

void ManagerRoomInfoPanel::onFinishAll(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    auto fields = Dictionary::create();
    fields->setText("roomId", root->text("roomId"));
    sendRoomRequest(msg::MatchFinishAll, fields, sender);
}

void ManagerRoomInfoPanel::onQuitRoom(engine::Control* sender) {
    if (getRootDict()) sendRoomRequest(msg::MatchRoomLeave, Dictionary::create(), sender);
}

void ManagerRoomInfoPanel::pressTeamMgr(engine::Control* sender) {
    if (auto* bar = scoreBar()) bar->pressTeamMgr(sender);
}

void ManagerRoomInfoPanel::sendRoomRequest(int command, Ref<Dictionary> fields,
                                           engine::Control* sender) {
    sendRequest({command, std::move(fields), Ref<engine::Control>(sender)});
}

void ManagerRoomInfoPanel::askForRoom() {
    auto fields = Dictionary::create();
    fields->setText("roomId", curRoomId_);
    sendRoomRequest(msg::MatchRoomInto, fields);
}

void ManagerRoomInfoPanel::timerLabelFinishCountingDown(ui::TimerLabel* label) {
    if (label && label->getName() == "endTime") sendRoomRequest(msg::MatchRoomLeave, nullptr);
}

void ManagerRoomInfoPanel::finishCountingDown(int type) {
    if (matchFinish_ == 1) return;
    if (type == kFinishedRoom) askForRoom();
    if (type == kClosingRoom) close(false);
}

void ManagerRoomInfoPanel::drawSelectFrame(Ref<engine::Sprite> frame) {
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
