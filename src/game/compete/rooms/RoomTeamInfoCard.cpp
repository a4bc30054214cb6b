#include "game/compete/rooms/RoomTeamInfoCard.h"

#include <cstdlib>

#include "engine/core/Array.h"
#include "engine/layout/LayoutReader.h"
#include "game/compete/rooms/ManagerRoomInfoPanel.h"
#include "ui/page/LayoutFile.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

Ref<RoomTeamInfoCard> RoomTeamInfoCard::create() {
    auto card = Ref<RoomTeamInfoCard>::adopt(new RoomTeamInfoCard());
    return card->init() ? card : nullptr;
}

int RoomTeamInfoCard::slot() const {
    return std::atoi(position_.c_str());
}

bool RoomTeamInfoCard::buildContent() {
    if (cellContent_) return true;
    const Ref<engine::Node> root = ui::nodeFromCcb(contentLayout_);
    auto* content = dynamic_cast<ui::SubPage*>(root.get());
    if (!content) return false;
    cellContent_ = content;
    cellContent_->setIgnoreAnchorPointForPosition(false);
    cellContent_->setAnchorPoint({0.5f, 0.5f});
    addChild(cellContent_);
    return true;
}

void RoomTeamInfoCard::reloadData(Dictionary* data) {
    if (!buildContent() || !data) return;
    const engine::Array* row = data->array(arrayKey_);
    const int at = slot();
    if (!row || at < 0 || static_cast<std::size_t>(at) >= row->count()) return;
    auto* opponent = dynamic_cast<Dictionary*>(row->at(static_cast<std::size_t>(at)));
    if (!opponent) return;
    cellContent_->reloadData(opponent);
    dict_ = opponent;
    if (auto* choose = dynamic_cast<engine::Control*>(cellContent_->getChildByTag(kChooseButton))) {
        const engine::ControlHandler selected(this, &RoomTeamInfoCard::onSelected);
        choose->removeTarget(selected, engine::ControlEvent::touchDown);
        choose->addTarget(selected, engine::ControlEvent::touchDown);
    }
}

// A boss's frame stands on the card's lower left corner, a team's on its centre.
void RoomTeamInfoCard::onSelected(engine::Control*) {
    auto* room = ManagerRoomInfoPanel::curManagerRoomInfoPanel();
    const Dictionary* root = room ? room->getRootDict() : nullptr;
    if (!room || !root) return;
    const bool boss = root->intValue("roomProcess") >= ManagerRoomInfoPanel::kTeamStages;
    room->frameCard(*this, boss);
    room->setProcess(boss ? slot() + ManagerRoomInfoPanel::kTeamStages : slot());
}

Ref<engine::NodeLoader> RoomTeamInfoCardLoader::loader() {
    return Ref<engine::NodeLoader>::adopt(new RoomTeamInfoCardLoader);
}

Ref<engine::Node> RoomTeamInfoCardLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return RoomTeamInfoCard::create();
}

void RoomTeamInfoCardLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                    std::string_view name, std::string_view value,
                                                    engine::LayoutReader& reader) {
    if (auto* card = dynamic_cast<RoomTeamInfoCard*>(node)) {
        if (name == "title") return card->setPositionKey(std::string(value));
        if (name == "ccb") return card->setContentLayout(std::string(value));
        if (name == "arr key") return card->setArrayKey(std::string(value));
    }
    CcbSpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace game
