// Sending: the rate limit of the send button, the line's request by channel, the escape that
// keeps typed markup as text, and the private line's echo.
#include "engine/controls/Control.h"
#include "game/data/StaticGameData.h"
#include "game/social/chat/ChatPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/chat.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"
#include "ui/widgets/TextField.h"

namespace game {

namespace {

constexpr const char* kTooFast = "您发言太频繁, 休息下吧.";
constexpr const char* kNotSent = "发送失败, 请稍后再试.";

engine::Dictionary* ownInfo() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}

int ownId() {
    engine::Dictionary* own = ownInfo();
    return own ? own->intValue("managerId") : 0;
}

void toast(const char* text) {
    if (auto message = ui::SoonMessage::create())
        message->Show(text, ui::SoonMessage::GetColor("red"), 0);
}

}  // namespace

void ChatPanel::controlActionNoCall(engine::Control* sender) {
    if (!sender || !ui::configureOf(sender)) return;
    if (rateLimitRefuses(sender)) return;
    engine::Ref<engine::Dictionary> parameters = parametersFromControl(sender);
    ChatSend(parameters, true);
}

bool ChatPanel::rateLimitRefuses(engine::Control* sender) {
    const int command = ui::configureOf(sender)->getCommand();
    if (command != msg::PlayerChat && command != msg::PlayerPrivateChat) return false;
    if (rateLimit_.allow(chat::elapsedSeconds())) return false;
    toast(kTooFast);
    return true;
}

bool ChatPanel::ChatSend(engine::Dictionary* parameters, bool escape) {
    if (!parameters || parameters->text("content").empty()) return false;
    const int channel = parameters->intValue("channel");
    const std::optional<int> request = chat::requestForChannel(channel, privateTargetId_ != -1);
    if (!request) return false;
    if (channel == chat::kAll) parameters->setInt("channel", chat::kWorld);
    if (channel == chat::kPrivate) {
        parameters->setInt("playerId", ownId());
        if (parameters->text("recverId").empty()) parameters->setInt("recverId", privateTargetId_);
    }
    std::string text = parameters->text("content");
    if (escape) CBaseHtmlParser::AbsoluteURL2Relativity(text);
    parameters->setText("content", text);
    return sendLine(parameters, channel) != -1;
}

// A line the client could not send keeps its text in the field, and the player hears of it.
int ChatPanel::sendLine(engine::Dictionary* parameters, int channel) {
    const int id = *chat::requestForChannel(channel, true);
    const int sent = sendRequest(id, parameters);
    if (sent == -1) {
        toast(kNotSent);
        return -1;
    }
    if (channel == chat::kPrivate) echoPrivateLine(parameters->text("content"));
    clearInput();
    return sent;
}

// A line has no answer of its own: it counts as sent only when it left over the connection
// there is, never when it was kept for a reconnect it may not survive.
int ChatPanel::sendRequest(int id, engine::Dictionary* parameters) {
    return ConnectorProxy::Instance()->SendNow(id, parameters);
}

// The server tells only the receiver; the sender's own line is drawn from what was sent.
void ChatPanel::echoPrivateLine(const std::string& text) {
    engine::Dictionary* own = ownInfo();
    auto line = engine::Dictionary::create();
    line->setInt("playerId", ownId());
    line->setText("senderNickname", own ? own->text("managerName") : std::string());
    line->setText("content", text);
    line->setInt("recverId", privateTargetId_);
    line->setText("recverNickname", privateTargetName_);
    Callback(msg::PlayerPrivateChat, line, 0);
}

void ChatPanel::clearInput() {
    auto* input = dynamic_cast<ui::TextField*>(getChildByTag(kInput));
    if (!input) return;
    input->stopAllActions();
    input->setText("");
}

// The text is escaped once: the loudspeaker copy goes out with the world copy's content.
bool ChatPanel::ChatSendHorn(std::string_view text) {
    auto parameters = engine::Dictionary::create();
    parameters->setInt("channel", chat::kWorld);
    parameters->setText("content", std::string(text));
    if (!ChatSend(parameters, true)) return false;
    parameters->setInt("channel", chat::kLoudspeaker);
    return ChatSend(parameters, false);
}

void ChatPanel::OpenPrivateChat(engine::Dictionary* player) {
    if (!player || player->intValue("playerId") == 0) return;
    setPrivateTarget(player->intValue("playerId"), player->text("playerName"));
    if (auto* tab = dynamic_cast<engine::Control*>(getChildByTag(kPrivateTab)))
        tab->sendActionsForControlEvents(engine::ControlEvent::touchDown);
}

}  // namespace game
