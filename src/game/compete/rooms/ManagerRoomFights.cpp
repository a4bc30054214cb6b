// The room page's own requests: a fight with the framed opponent, a quick fight asked
// first, finishing all, leaving, and the room asked for again.
#include "engine/core/Log.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "protocol/ids/match_room.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kQuickQuestion = "确认消费2球券快速完成一场经理赛？";

}  // namespace

// The stages run through the teams first and then the bosses: a process_ of 0 is the first team,
// kTeamStages the first boss and kTeamStages + 2 the third. Null without a root, for a negative
// stage, for a missing row and for a stage past the row's end.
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
    // While the guide runs, the fight button starts a quick fight without the question. That
    // request carries the quick button as its control, so the pressed one is finished here
    // separately.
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
    // Off while the question is open, so that a second press does not open another. This comes
    // after the alert exists, because its cancel action is what turns the button on again.
    if (sender) sender->setEnabled(false);
    alert->setTarget(this);
    alert->setAcceptAction(&ManagerRoomInfoPanel::onFightQuick);
    alert->setCancelAction(&ManagerRoomInfoPanel::onFightQuickCancelled);
    alert->show();
}

// Reached from the guide and from the accepted question, neither of which passes the button along,
// so the argument is ignored and the button is looked up by name.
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
        // onFightQuickConfirm may have turned this button off, and with no request going out no
        // reply would follow to release it.
        if (sender) sender->setEnabled(true);
        return engine::log("ManagerRoomInfoPanel: no opponent at stage %d", process_);
    }
    auto fields = Dictionary::create();
    // The root is known to exist here, since target() finds no opponent without one.
    fields->setText("roomId", getRootDict()->text("roomId"));
    fields->setText("teamId", opponent->text("teamId"));
    sendRoomRequest(command, fields, sender);
}

// Names just the room, with no opponent, and asks no question first.
void ManagerRoomInfoPanel::onFinishAll(engine::Control* sender) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    auto fields = Dictionary::create();
    fields->setText("roomId", root->text("roomId"));
    sendRoomRequest(msg::MatchFinishAll, fields, sender);
}

void ManagerRoomInfoPanel::onQuitRoom(engine::Control* sender) {
    // Leaving needs no fields, not even the room's id; the root is tested merely as a sign that a
    // room is loaded.
    if (getRootDict()) sendRoomRequest(msg::MatchRoomLeave, Dictionary::create(), sender);
}

void ManagerRoomInfoPanel::pressTeamMgr(engine::Control* sender) {
    if (auto* bar = scoreBar()) bar->pressTeamMgr(sender);
}

void ManagerRoomInfoPanel::sendRoomRequest(int command, Ref<Dictionary> fields,
                                           engine::Control* sender) {
    // The reference keeps the pressed control alive for as long as the request holds it;
    // askForRoom passes none.
    sendRequest({command, std::move(fields), Ref<engine::Control>(sender)});
}

void ManagerRoomInfoPanel::askForRoom() {
    auto fields = Dictionary::create();
    // Taken from the member rather than the root, so the room can be asked for while the page has
    // no root yet.
    fields->setText("roomId", curRoomId_);
    sendRoomRequest(msg::MatchRoomInto, fields);
}

}  // namespace game
