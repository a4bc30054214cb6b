/*
 * Turns a press in the name menu into a window, a private chat or a confirmed request.
 * PressActions sorts by the button's tag: details and private chat act at once and close the menu,
 * while the rest go through askFirst, which stores the ready request in an alert. AlertOK sends
 * that stored command, and Callback gets the answer through the ids loadPageData registered. The
 * target must be set before any press, as each path reads it. The record of the open menu is
 * file-wide state, apart from any menu object.
 */
#include "game/social/chat/ChatPopMenu.h"

#include "engine/layout/SelectorTable.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/mail.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/CommandInfo.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

namespace {

// Held weakly, so this record does not keep the menu alive. The flag beside it is separate: it
// stays true until forget is called, even if the menu itself has gone and panel gives null.
engine::WeakRef<engine::Object> s_openMenu;
bool s_menuOpen = false;

// Four ids cover the five requests, because friend and blacklist are both sent as AddFriend.
constexpr int kAnswers[] = {msg::InviteFriendTeam, msg::GroupInvite, msg::PlayerMailFight,
                            msg::AddFriend};

struct AskedAction {
    int tag;
    const char* question;  // %s: the player's name
    int request;
};
// One row for each button that asks first. The rows for friend and blacklist share a request id
// and are told apart by the "type" that parametersFor adds.
constexpr AskedAction kAsked[] = {
    {ChatPopMenu::kAddFriend, "是否加[%s]为好友", msg::AddFriend},
    {ChatPopMenu::kTeam, "是否邀请[%s]组队", msg::InviteFriendTeam},
    {ChatPopMenu::kChallenge, "是否与[%s]约战", msg::PlayerMailFight},
    {ChatPopMenu::kLeague, "是否邀请[%s]加入联盟", msg::GroupInvite},
    {ChatPopMenu::kBlacklist, "是否把[%s]放入黑名单", msg::AddFriend},
};

// A challenge carries just the player's id, under "objectId". The others carry "roleId" and
// "roleName", and AddFriend requests add a type: 0 makes a friend, 1 puts the player on the
// blacklist.
engine::Ref<engine::Dictionary> parametersFor(int action, int id, const std::string& name) {
    auto parameters = engine::Dictionary::create();
    if (action == ChatPopMenu::kChallenge) {
        parameters->setInt("objectId", id);
        return parameters;
    }
    parameters->setInt("roleId", id);
    parameters->setText("roleName", name);
    if (action == ChatPopMenu::kAddFriend) parameters->setInt("type", 0);
    if (action == ChatPopMenu::kBlacklist) parameters->setInt("type", 1);
    return parameters;
}

// The question with the name in place of its "%s"; the name is data, never a format, and
// the question is markup, so the name goes in escaped.
std::string question(std::string_view text, std::string name) {
    CBaseHtmlParser::AbsoluteURL2Relativity(name);
    std::string asked(text);
    // The search runs once, on the question before the name is in it, so a "%s" inside a name
    // stays as plain characters. With the name Ann, "是否加[%s]为好友" becomes "是否加[Ann]为好友".
    if (const auto at = asked.find("%s"); at != std::string::npos) asked.replace(at, 2, name);
    return asked;
}

}  // namespace

ui::Panel* OpenPopMenu::panel() {
    return dynamic_cast<ui::Panel*>(s_openMenu.get());
}

bool OpenPopMenu::isOpen() {
    return s_menuOpen;
}

void OpenPopMenu::remember(ui::Panel* menu) {
    s_openMenu = menu;
    s_menuOpen = true;
}

void OpenPopMenu::forget() {
    s_openMenu.reset();
    s_menuOpen = false;
}

// Takes this menu's registrations out of the connector, so that a late answer is not delivered to
// a destroyed object.
ChatPopMenu::~ChatPopMenu() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

ChatPanel* ChatPopMenu::getChatPage() const {
    return dynamic_cast<ChatPanel*>(chatPage_.get());
}

void ChatPopMenu::setChatPage(ChatPanel* page) {
    chatPage_ = page;
}

void ChatPopMenu::setTarget(int id, std::string name) {
    targetId_ = id;
    targetName_ = std::move(name);
}

// Each id is registered with itself as the tag, which is why Callback can compare its tag with a
// message id.
void ChatPopMenu::loadPageData() {
    for (const int id : kAnswers) ConnectorProxy::Instance()->PushCommand(this, id, id);
}

// The page is held weakly and may have gone before the menu, hence the check.
void ChatPopMenu::panelDidClose() {
    if (ChatPanel* page = getChatPage()) page->PopMenuClose();
}

// A refusal keeps the menu open with the reason shown, so that it never looks like success;
// the chat page shows a refused friend or blacklist request's reason itself.
int ChatPopMenu::Callback(int tag, engine::Dictionary*, int result) {
    if (result == 0)
        closeMenu();
    else if (tag != msg::AddFriend)
        onFailed(tag, result);
    return 0;
}

const engine::SelectorTable<ChatPopMenu> ChatPopMenu::selectors{
    {"PressActions", &ChatPopMenu::PressActions},
};

// Closing the window may drop the last reference to this page while its own method is still
// running; the local reference holds it until the method ends. A menu whose parent is not a panel
// is left as it is.
void ChatPopMenu::closeMenu() {
    const engine::Ref<ChatPopMenu> keep(this);
    if (auto* window = dynamic_cast<ui::Panel*>(parent())) window->close(false);
}

void ChatPopMenu::PressActions(engine::Control* button) {
    if (!button) return;
    const int action = button->tag();
    if (action == kDetails) return openDetails();
    if (action == kPrivateChat) return chatPrivately();
    // A tag that has no row in kAsked falls through here without effect.
    askFirst(action);
}

void ChatPopMenu::openDetails() {
    if (auto window = ui::Panel::create("managerinfo")) {
        auto data = engine::Dictionary::create();
        data->setInt("roleId", targetId_);
        // The profile asks for the manager as it shows: it must know him by then.
        if (window->getPage()) window->getPage()->reloadControls(data);
        window->show();
    }
    // The menu closes even when the details window could not be made.
    closeMenu();
}

void ChatPopMenu::chatPrivately() {
    const engine::Ref<ChatPopMenu> keep(this);
    ChattingPanel* window = ChattingPanel::Instance();
    auto* page = window ? dynamic_cast<ChatPanel*>(window->getPage()) : nullptr;
    if (page) {
        // The target is set before the tab is pressed, because choosing the private tab reads the
        // target's name and id to fill the input field and show the card button.
        page->setPrivateTarget(targetId_, targetName_);
        if (auto* tab =
                dynamic_cast<engine::Control*>(page->getChildByTag(ChatPanel::kPrivateTab))) {
            // Sends the tab the event of a real touch, so the switch takes the same path as a
            // player's own press.
            tab->sendActionsForControlEvents(engine::ControlEvent::touchDown);
            if (!window->parent()) window->show();
        }
    }
    closeMenu();
}

void ChatPopMenu::askFirst(int action) {
    for (const AskedAction& asked : kAsked) {
        if (asked.tag != action) continue;
        auto alert = ui::AlertPanel::create(question(asked.question, targetName_), true);
        if (!alert) return;
        // The request is built while the question is asked, so accepting sends the id and name the
        // question was about, even if setTarget is called in between.
        alert->setCommand(
            ui::CommandInfo::create(asked.request, parametersFor(action, targetId_, targetName_)));
        alert->setTarget(this);
        alert->setAcceptAction(&ChatPopMenu::AlertOK);
        // The cancel handler is empty: nothing is sent and the menu stays open.
        alert->setCancelAction(&ChatPopMenu::AlertNO);
        alert->show();
        return;
    }
}

// Reads the command back from the alert that was accepted, so no pending action has to be kept in
// the menu. Its id is passed as request and as tag, matching the pairs registered in loadPageData.
void ChatPopMenu::AlertOK(engine::Object* sender) {
    auto* alert = dynamic_cast<ui::AlertPanel*>(sender);
    ui::CommandInfo* command = alert ? alert->getCommand() : nullptr;
    if (!command) return;
    ConnectorProxy::Instance()->SendCommand(nullptr, command->getCommandID(),
                                            command->getParameters(), command->getCommandID());
}

}  // namespace game
