/*
 * Fills a card with the opponent at its own position in the room's row and passes a press on it to
 * the open room panel. Reloading shows the opponent first and then connects the button; the press
 * turns the card's slot into the room's stage number.
 */
#include "game/compete/rooms/RoomTeamInfoCard.h"

#include <cstdlib>

#include "engine/core/Array.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

Ref<RoomTeamInfoCard> RoomTeamInfoCard::create() {
    auto card = Ref<RoomTeamInfoCard>::adopt(new RoomTeamInfoCard());
    return card->init() ? card : nullptr;
}

// Text that does not start with a number gives 0, the first opponent.
int RoomTeamInfoCard::slot() const {
    return std::atoi(getPos().c_str());
}

void RoomTeamInfoCard::placeContent(ui::SubPage& content) {
    CustomCard::placeContent(content);
    content.setAnchorPoint({0.5f, 0.5f});
}

void RoomTeamInfoCard::reloadData(Dictionary* data) {
    if (!buildContent() || !data) return;
    const engine::Array* row = data->array(getArrKey());
    const int at = slot();
    if (!row || at < 0 || static_cast<std::size_t>(at) >= row->count()) return;
    auto* opponent = dynamic_cast<Dictionary*>(row->at(static_cast<std::size_t>(at)));
    if (!opponent) return;
    show(opponent);
    auto* choose = dynamic_cast<engine::Control*>(getCellContent()->getChildByTag(kChooseButton));
    if (!choose) return;
    const engine::ControlHandler selected(this, &RoomTeamInfoCard::onSelected);
    // A card may be reloaded many times; removing the handler first keeps one press from choosing
    // twice.
    choose->removeTarget(selected, engine::ControlEvent::touchDown);
    choose->addTarget(selected, engine::ControlEvent::touchDown);
}

// A boss's frame stands on the card's lower left corner, a team's on its centre.
void RoomTeamInfoCard::onSelected(engine::Control*) {
    auto* room = ManagerRoomInfoPanel::curManagerRoomInfoPanel();
    const Dictionary* root = room ? room->getRootDict() : nullptr;
    if (!room || !root) return;
    const bool boss = root->intValue("roomProcess") >= ManagerRoomInfoPanel::kTeamStages;
    room->frameCard(*this, boss);
    // Stages count teams first and bosses after them, so the boss in slot 1 is stage kTeamStages +
    // 1.
    room->setProcess(boss ? slot() + ManagerRoomInfoPanel::kTeamStages : slot());
}

}  // namespace game
