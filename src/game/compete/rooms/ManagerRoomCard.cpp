/*
 * Shows one room out of the list's root and enters it on a press. reloadData picks the entry by
 * the card's position; onOpenRoom compares that room with the one the player is in and opens
 * either the room's screen or the question whether to change.
 */
#include "game/compete/rooms/ManagerRoomCard.h"

#include "engine/controls/Control.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/shell/ScreenOpener.h"
#include "ui/page/PanelPage.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The "roomId" in the list's root when the player is in no room.
constexpr const char* kNoRoom = "0";

}  // namespace

Ref<ManagerRoomCard> ManagerRoomCard::create() {
    auto card = Ref<ManagerRoomCard>::adopt(new ManagerRoomCard());
    // adopt takes over the reference from new, so a card whose init fails is freed when the
    // function returns null.
    return card->init() ? card : nullptr;
}

// The button belongs to the content, so it can be bound once the content is there.
void ManagerRoomCard::placeContent(ui::SubPage& content) {
    CustomCard::placeContent(content);
    if (auto* enter = dynamic_cast<engine::Control*>(content.getChildByTag(kEnterButton)))
        enter->addTarget(engine::ControlHandler(this, &ManagerRoomCard::onOpenRoom),
                         engine::ControlEvent::touchUpInside);
}

void ManagerRoomCard::reloadData(Dictionary* data) {
    if (!buildContent()) return;
    // The position is the key: the card at "3" shows the root's entry "3".
    Dictionary* room = data ? data->dict(getPos()) : nullptr;
    setVisible(room != nullptr);
    show(room);
}

// A player in another room is asked first whether to leave it.
void ManagerRoomCard::onOpenRoom(engine::Control*) {
    auto* page = dynamic_cast<RoomListPage*>(ui::findPanelPage(this));
    const Dictionary* list = page ? page->getRootDict() : nullptr;
    if (!list || !getDict()) return;
    const std::string current = list->text("roomId");
    const std::string chosen = getDict()->text("roomId");
    // In room 12, choosing 15 asks first; choosing 12 again, or being in no room, goes straight
    // in.
    if (chosen != current && current != kNoRoom) {
        auto change = Dictionary::create();
        change->setText("curRoomId", current);
        change->setText("curRoomName", list->text("roomName"));
        change->setText("roomId", chosen);
        change->setText("roomName", getDict()->text("roomName"));
        ui::Panel* window = openScreen(RoomListPage::kChangeRoomLayout);
        // The question page gets both rooms; ConfirmChangeRoom reads "roomId", the chosen one, to
        // tell its kind and to open it after leaving.
        if (window && window->getPage()) window->getPage()->reloadControls(change);
        return;
    }
    auto room = Dictionary::create();
    room->setText("roomId", chosen);
    // An id that starts with 8 is a boss room, the same test ConfirmChangeRoom makes.
    openScreenWithRoot(
        chosen.starts_with('8') ? RoomListPage::kBossRoomLayout : RoomListPage::kRoomLayout, room);
}

}  // namespace game
