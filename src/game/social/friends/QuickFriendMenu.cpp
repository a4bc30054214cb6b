/*
 * Asks for a friend list, shows it and hands the picked row to the screen that wants it. The flag
 * isMascotFriendList_ keeps ordinary replies from replacing the escort's list, while a GetFriends
 * reply switches quickFriendMenuType_, which decides how a pick is delivered. An ordinary pick
 * goes to the private chat if isPrivateChat_ is 1, and otherwise into the root dictionary. The
 * flags therefore have to be set before the replies and taps they govern.
 */
#include "game/social/friends/QuickFriendMenu.h"

#include <cstdio>
#include <string>

#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "game/compete/escort/MascotChoosePanel.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/mascot_escort.h"
#include "ui/config/ControlConfigure.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kSource = "jni/../../Classes/QuickFriendMenu";
constexpr int kSourceLine = 30;
constexpr const char* kInviteButton = "btn_invite";

}  // namespace

void QuickFriendMenu::loadPageData() {
    auto fields = Dictionary::create();
    fields->setText("type", "0");
    sendRequest({msg::FriendList, fields});
}

int QuickFriendMenu::Callback(int tag, Dictionary* reply, int result) {
    // Failures of any tag end here and never reach the base Callback.
    if (result != 0) {
        std::fprintf(stderr, "[ERROR|%s:%d>%s()<<\"msg:0x%X,error code:%d\"]\n", kSource,
                     kSourceLine, "Callback", static_cast<unsigned>(tag), result);
        return 0;  // the list stays as it was
    }
    if (tag == msg::GetFriends) {
        // From this reply on a pick goes to pickMascotFriend, which reads managerName where the
        // ordinary list has friendName.
        setQuickFriendMenuType(kMascotFriends);
        PanelPage::Callback(tag, reply, result);
        if (reply) reloadControls(reply);
        return 0;
    }
    // The escort's own list is shown: the plain friend list leaves it as it is.
    if (!isMascotFriendList_) return PanelPage::Callback(tag, reply, result);
    return 0;
}

void QuickFriendMenu::btn_PressQuickFriend(engine::Control* sender) {
    // Keeps the menu alive until this method returns, even if closing drops the last other
    // reference.
    const Ref<QuickFriendMenu> keep(this);
    auto* config = ui::configureOf(sender);
    Dictionary* chosen = config ? config->getDictValue() : nullptr;
    // A tap without row data leaves the menu open. With a row the menu closes, even if the
    // receiving page turns out to be absent.
    if (!chosen) return;
    if (quickFriendMenuType_ == kMascotFriends)
        pickMascotFriend(*chosen);
    else
        pickFriend(*chosen);
    close(true);
}

void QuickFriendMenu::pickMascotFriend(Dictionary& chosen) {
    MascotChoosePanel* start = MascotChoosePanel::curMascotChoosePanel();
    auto* name =
        start ? dynamic_cast<engine::Label*>(start->getChildByTag(MascotChoosePanel::kFriendName))
              : nullptr;
    // The page and its name label are both needed; if either is absent, the start page is left
    // unchanged.
    if (!start || !name) return;
    // The start page gets a copy, so replacing a field there does not alter the row shown here.
    start->setSelectFriendDict(chosen.shallowCopy());
    // The invite button becomes usable only now that a friend is chosen. A node of that name that
    // is not a Control is just made visible.
    if (engine::Node* invite = start->getControlByName(kInviteButton)) {
        if (auto* button = dynamic_cast<engine::Control*>(invite)) button->setEnabled(true);
        invite->setVisible(true);
    }
    name->setString(chosen.text("managerName"));
    name->setVisible(true);
}

void QuickFriendMenu::pickFriend(Dictionary& chosen) {
    const std::string id = std::to_string(chosen.intValue("friendId"));
    const std::string name = chosen.text("friendName");
    if (isPrivateChat_ == 1) {
        // The page is asked for only while a chat instance exists. Without a page the pick is
        // dropped, and the root dictionary is not written instead.
        ChatPanel* chat = ChattingPanel::Instance() ? ChattingPanel::page() : nullptr;
        if (!chat) return;
        auto target = Dictionary::create();
        target->setText("playerId", id);
        target->setText("playerName", name);
        return chat->OpenPrivateChat(target);
    }
    // The root is the writer's own data: it reads the recipient from it once this closes.
    if (Dictionary* root = getRootDict()) {
        root->setText("friendId", id);
        root->setText("friendName", name);
    }
}

const engine::SelectorTable<QuickFriendMenu> QuickFriendMenu::selectors{
    {"PressQuickFriend", &QuickFriendMenu::btn_PressQuickFriend},
};

}  // namespace game
