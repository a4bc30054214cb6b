/*
 * Turns a confirm press into two steps: the kind of room is remembered and the leave request sent,
 * then the successful reply opens the new room's screen and closes this page. The chosen room's id
 * waits in the page's root dictionary in the meantime. A failed request leaves the page open.
 */
#include "game/compete/rooms/ConfirmChangeRoom.h"

#include "engine/layout/SelectorTable.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/match_room.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kRoom = 1, kBossRoom = 8;

}  // namespace

const engine::SelectorTable<ConfirmChangeRoom> ConfirmChangeRoom::selectors{
    {"on10001", &ConfirmChangeRoom::on10001},
    {"on80001", &ConfirmChangeRoom::on80001},
    {"onBack", &ConfirmChangeRoom::onBack},
};

void ConfirmChangeRoom::reloadControls(Dictionary* data) {
    // Written before the base class shows the data, so the layout finds the mark: room "8012"
    // gives "1", room "312" gives "0".
    if (data) data->setText("isBossRoom", data->text("roomId").starts_with('8') ? "1" : "0");
    PanelPage::reloadControls(data);
}

void ConfirmChangeRoom::on10001(engine::Control* sender) {
    leaveFor(kRoom, sender);
}

void ConfirmChangeRoom::on80001(engine::Control* sender) {
    leaveFor(kBossRoom, sender);
}

void ConfirmChangeRoom::onBack(engine::Control*) {
    close(false);
}

void ConfirmChangeRoom::leaveFor(int type, engine::Control* sender) {
    // Kept in the page because Callback picks the layout from it when the reply comes.
    confirmType_ = type;
    sendRequest({msg::MatchRoomLeave, Dictionary::create(), Ref<engine::Control>(sender)});
}

int ConfirmChangeRoom::Callback(int tag, Dictionary*, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::MatchRoomLeave) {
        auto room = Dictionary::create();
        // The id comes from the page's root, not from the reply to the leave request; without a
        // root it is empty.
        room->setText("roomId", getRootDict() ? getRootDict()->text("roomId") : "");
        openScreenWithRoot(
            confirmType_ == kBossRoom ? RoomListPage::kBossRoomLayout : RoomListPage::kRoomLayout,
            room);
        close(false);
    }
    return 0;
}

}  // namespace game
