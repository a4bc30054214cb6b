// Taps inside a chat line: another player's name opens the name menu, a player link the
// player's detail, a manager link the manager's detail. Only lines the page stored count,
// and none while the name menu is open. Over the private tab, the partner's card.
#include "game/data/StaticGameData.h"
#include "game/social/chat/ChatPanel.h"
#include "game/social/chat/ChatPopMenu.h"
#include "game/team/players/TeamDetailPanel.h"
#include "protocol/ids/players.h"
#include "protocol/ids/role.h"

namespace game {

namespace {

struct Target {
    int id = 0;
    std::string name;
};

// The line a tapped button of a stored line belongs to, or null.
ChatRecordCell* tappedCell(engine::Control* button) {
    auto* label = button ? dynamic_cast<ui::ChatLabel*>(button->parent()) : nullptr;
    auto* cell = label ? dynamic_cast<ChatRecordCell*>(label->parent()) : nullptr;
    return cell && cell->getPage() && cell->line() ? cell : nullptr;
}

// Whom a name in the line stands for: the sender, or in a private line the other party.
std::optional<Target> targetOf(engine::Dictionary& line, int ownId) {
    const int channel = line.intValue("channel");
    const char* id = "senderId";
    const char* name = "nickname";
    if (channel == chat::kPrivate) {
        const bool sentByMe = line.intValue("playerId") == ownId;
        id = sentByMe ? "recverId" : "playerId";
        name = sentByMe ? "recverNickname" : "senderNickname";
    } else if (channel != chat::kWorld && channel != chat::kLeague && channel != chat::kTeam &&
               channel != chat::kLoudspeaker) {
        return std::nullopt;
    }
    if (!line.has(id) || !line.has(name)) return std::nullopt;
    Target target{line.intValue(id), line.text(name)};
    if (target.id == ownId) return std::nullopt;
    return target;
}

}  // namespace

engine::Ref<ui::Panel> ChatPanel::PopMenuOpen() {
    auto menu = ui::Panel::create("chat_lv3");
    return menu && menu->getPage() ? menu : nullptr;
}

void ChatPanel::PopMenuClose() {
    OpenPopMenu::forget();
    if (table_) table_->setTouchEnabled(true);
}

void ChatPanel::btn_PressNickName(engine::Control* button) {
    if (OpenPopMenu::isOpen()) return;
    ChatRecordCell* cell = tappedCell(button);
    engine::Dictionary* own = StaticGameData::sharedInstance()->getManagerInfo();
    if (!cell || !own || !own->has("managerId")) return;
    const std::optional<Target> target = targetOf(*cell->line(), own->intValue("managerId"));
    if (!target) return;
    const engine::Ref<ui::Panel> menu = PopMenuOpen();
    auto* page = menu ? dynamic_cast<ChatPopMenu*>(menu->getPage()) : nullptr;
    if (!page) return;
    page->setTarget(target->id, target->name);
    page->setChatPage(cell->getPage());
    menu->show();
    auto shown = engine::Dictionary::create();
    shown->setText("targetName", target->name);
    page->reloadControls(shown);
    OpenPopMenu::remember(menu);
    if (table_) table_->setTouchEnabled(false);
}

void ChatPanel::btn_PressPlayerData(engine::Control* button) {
    if (OpenPopMenu::isOpen()) return;
    ChatRecordCell* cell = tappedCell(button);
    engine::Dictionary* line = cell ? cell->line() : nullptr;
    if (!line || !line->has("manager_id") || !line->has("player_id"))
        return chat::logScreenError(__LINE__, __func__, "failed to press player data.");
    auto window = ui::Panel::create("team_detail");
    if (!window || !window->getPage()) return;
    auto which = engine::Dictionary::create();
    which->setText("managerId", line->text("manager_id"));
    which->setText("playerId", line->text("player_id"));
    if (auto* detail = dynamic_cast<TeamDetailPanel*>(window->getPage()))
        detail->setShowsOtherClub(true);
    window->getPage()->setPageDataCommand(msg::PlayerSingle);
    window->getPage()->setOtherParameters(which);
    window->show();
}

void ChatPanel::btn_PressManagerData(engine::Control* button) {
    if (OpenPopMenu::isOpen()) return;
    ChatRecordCell* cell = tappedCell(button);
    engine::Dictionary* line = cell ? cell->line() : nullptr;
    if (!line || !line->has("manager_id"))
        return chat::logScreenError(__LINE__, __func__, "failed to press player data.");
    auto window = ui::Panel::create("managerinfo");
    if (!window) return;
    auto data = engine::Dictionary::create();
    data->setText("roleId", line->text("manager_id"));
    // The profile asks for the manager as it shows: it must know him by then.
    if (window->getPage()) window->getPage()->reloadControls(data);
    window->show();
}

void ChatPanel::btn_ShowTargetCard(engine::Control* button) {
    if (privateTargetId_ == -1 || !button) return;
    auto which = engine::Dictionary::create();
    which->setInt("roleId", privateTargetId_);
    PanelPage::sendRequest({msg::RoleInfo, which, engine::Ref<engine::Control>(button)});
}

}  // namespace game
