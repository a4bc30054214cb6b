/*
 * Builds the chat page's table, answers the table's questions from the stored lines of the
 * selected tab, and sorts the replies that reach the page. Setup makes the table, listens for the
 * friend-list replies and then asks for the blacklist; the destructor unties the page from table
 * and proxy. Replies are routed by tag: friend replies keep the blacklist, role and player replies
 * open a detail window, and other tags go on as chat lines. A table reload also adds up the row
 * heights, which ReloadContent later scrolls by.
 */
#include "game/social/chat/ChatPanel.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/QuickChatLabel.h"
#include "game/social/friends/QuickFriendMenu.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/players.h"
#include "protocol/ids/role.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

namespace {

constexpr engine::Size kTableSize{ChatRecordCell::kWidth, 420};
constexpr engine::Vec2 kTablePlace{150, 97};
constexpr int kBlacklistType = 1;
constexpr int kStandingReplies[] = {msg::FriendList, msg::AddFriend, msg::DelFriend};

}  // namespace

// A table still held elsewhere must not call back into a destroyed page, so both of its roles are
// taken from the page first. The table is null when init stopped early.
ChatPanel::~ChatPanel() {
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setTableDelegate(nullptr);
    }
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool ChatPanel::init() {
    if (!PanelPage::init()) return false;
    table_ = ui::TableView::create(this, kTableSize);
    if (!table_) return false;
    table_->setTableDelegate(this);
    table_->setVerticalFillOrder(engine::FillOrder::topDown);
    table_->setIgnoreAnchorPointForPosition(false);
    table_->setAnchorPoint({0, 0});
    table_->setPosition(kTablePlace);
    addChild(table_, 1, kTable);
    table_->reloadData();
    auto* proxy = ConnectorProxy::Instance();
    // The page registers before the request below goes out, so that the answer finds it listening.
    // Later add and delete replies arrive through the same registration.
    for (const int id : kStandingReplies) proxy->PushCommand(this, id, id);
    auto blacklist = engine::Dictionary::create();
    blacklist->setInt("type", kBlacklistType);
    proxy->SendCommand(nullptr, msg::FriendList, blacklist, msg::FriendList);
    return true;
}

const engine::SelectorTable<ChatPanel> ChatPanel::selectors{
    {"OpenFriendMenu", &ChatPanel::OpenFriendMenu},
    {"ShowTargetCard", &ChatPanel::btn_ShowTargetCard},
};

// The quick friend picker makes the friend it gives the private target (OpenPrivateChat).
void ChatPanel::OpenFriendMenu(engine::Control*) {
    auto picker = ui::Panel::create(QuickFriendMenu::kLayout);
    if (!picker) return;
    if (auto* page = dynamic_cast<QuickFriendMenu*>(picker->getPage())) page->setIsPrivateChat(1);
    picker->show();
}

void ChatPanel::setPrivateTarget(int id, std::string name) {
    privateTargetId_ = id;
    privateTargetName_ = std::move(name);
}

// --- table

engine::Size ChatPanel::tableCellSizeForIndex(engine::TableView*, std::size_t index) {
    // Row 0 starts a new sum, so the total holds only when sizes are asked once each from row 0
    // upward. Each height is cut to a whole number before it is added: 20.5, 30 and 20.5 give 70,
    // not 71. Rows without a line or a cell add nothing.
    if (index == 0) totalHeight_ = 0;
    const chat::LineList* lines = history_.list(selectedTab());
    if (!lines || index >= lines->size() || !(*lines)[index].cell) return {};
    const float height = (*lines)[index].cell->labelHeight();
    totalHeight_ += static_cast<int>(height);
    return {static_cast<float>(ChatRecordCell::kWidth), height};
}

engine::Ref<engine::TableViewCell> ChatPanel::tableCellAtIndex(engine::TableView*,
                                                               std::size_t index) {
    const chat::LineList* lines = history_.list(selectedTab());
    if (!lines || index >= lines->size()) return nullptr;
    const engine::Ref<ChatRecordCell>& cell = (*lines)[index].cell;
    if (cell) cell->SetSize();
    return cell;
}

std::size_t ChatPanel::numberOfCellsInTableView(engine::TableView*) {
    const chat::LineList* lines = history_.list(selectedTab());
    return lines ? lines->size() : 0;
}

// --- replies

void ChatPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (!reply) return;
    switch (tag) {
        case msg::FriendList:
            return onBlacklist(reply);
        case msg::AddFriend:
            return onBlacklistChange(reply, true);
        case msg::DelFriend:
            return onBlacklistChange(reply, false);
        case msg::RoleInfo:
            return showDetailWindow("managerinfo2", reply);
        case msg::PlayerSingle: {
            engine::Ref<engine::Array> players = ui::arrayForKey(reply, "players");
            auto* first = players && players->count() > 0 ? players->dictAt(0) : nullptr;
            if (first) showDetailWindow("team_detail", first);
            return;
        }
        default:
            // The remaining tags are taken as message ids; one that MakeLabel does not know yields
            // -1 there, and the line is not stored.
            return onChatLine(tag, reply);
    }
}

void ChatPanel::onBlacklist(engine::Dictionary* reply) {
    engine::Ref<engine::Array> friends = ui::arrayForKey(reply, "friends");
    // Tested before the set is cleared: a reply of another type, or one without the array, leaves
    // the blacklist as it was, while an empty array empties it.
    if (reply->intValue("type") != kBlacklistType || !friends) return;
    blacklist_.clear();
    for (std::size_t i = 0; i < friends->count(); ++i) {
        auto* entry = friends->dictAt(i);
        if (!entry) break;
        // Id 0 means no player here, and fromBlacklisted likewise never looks it up.
        if (const int id = entry->intValue("friendId"); id != 0) blacklist_.insert(id);
    }
}

// The ids form a set, so adding one twice or deleting an absent one changes nothing.
void ChatPanel::onBlacklistChange(engine::Dictionary* reply, bool added) {
    const int id = reply->intValue("roleId");
    if (reply->intValue("type") != kBlacklistType || id == 0) return;
    if (added)
        blacklist_.insert(id);
    else
        blacklist_.erase(id);
}

void ChatPanel::showDetailWindow(std::string_view layout, engine::Dictionary* data) {
    auto window = ui::Panel::create(layout);
    if (!window || !window->getPage()) return;
    // The data is already in hand, so the page is told not to send its command before it shows;
    // the controls are filled after that.
    window->getPage()->dontSendCmd();
    window->show();
    window->getPage()->reloadControls(data);
}

}  // namespace game
