/*
 * Carries out the friend menu's three buttons: private chat, mail and details. Each takes the
 * friend from the pressed button's own data, as a copy, and adds the same id or name under the
 * keys the next screen uses. The chat and mail actions then close the menu, while the details
 * action hands the changed data back to the button for openPanel to use.
 */
#include "game/social/friends/FriendMenuPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/Panel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The spelling is part of the layout's name and has to match it.
constexpr const char* kWriterLayout = "mail_part_wrtie";

// The friend the button stands for, in a copy: the list's row stays as the server gave it.
Ref<Dictionary> friendOf(engine::Control* button) {
    // Gives null when the button has no configuration or no dictionary; the callers then skip
    // their action.
    auto* config = ui::configureOf(button);
    const Dictionary* data = config ? config->getDictValue() : nullptr;
    return data ? data->shallowCopy() : nullptr;
}

}  // namespace

void FriendMenuPanel::sendPrivateMessage(engine::Control* sender) {
    // The close at the end may release this panel, so a reference is held until the method
    // returns.
    const Ref<FriendMenuPanel> keep(this);
    if (Ref<Dictionary> chosen = friendOf(sender)) {
        chosen->setText("playerId", chosen->text("friendId"));
        chosen->setText("playerName", chosen->text("friendName"));
        ChattingPanel* chat = ChattingPanel::Instance();
        // The chat window is shown before the private chat opens in it, and left alone if it is
        // already on screen.
        if (chat && !chat->parent()) chat->show();
        if (ChatPanel* page = ChattingPanel::page()) page->OpenPrivateChat(chosen);
    }
    close(false);
}

void FriendMenuPanel::sendMail(engine::Control* sender) {
    const Ref<FriendMenuPanel> keep(this);
    Ref<ui::Panel> writer = ui::Panel::create(kWriterLayout);
    // The writer appears only if its page and the friend's data are both there; the menu closes
    // either way.
    if (Ref<Dictionary> chosen = friendOf(sender); writer && writer->getPage() && chosen) {
        chosen->setText("rtitle", "");
        chosen->setText("senderName", chosen->text("friendName"));
        // The page is filled before it is shown, with an empty "rtitle" and the friend's name as
        // "senderName".
        writer->getPage()->reloadControls(chosen);
        writer->show();
    }
    close(false);
}

void FriendMenuPanel::showManagerDetail(engine::Control* sender) {
    auto* config = ui::configureOf(sender);
    if (Ref<Dictionary> chosen = friendOf(sender); config && chosen) {
        chosen->setText("managerId", chosen->text("friendId"));
        // openPanel gets nothing but the button, so the copy with "managerId" has to be set on it
        // first. The list's own dictionary is not changed.
        config->setDictValue(chosen);
    }
    openPanel(sender);
}

const engine::SelectorTable<FriendMenuPanel> FriendMenuPanel::selectors{
    {"sendPrivateMessage", &FriendMenuPanel::sendPrivateMessage},
    {"sendMail", &FriendMenuPanel::sendMail},
    {"showManagerDetail", &FriendMenuPanel::showManagerDetail},
};

}  // namespace game
