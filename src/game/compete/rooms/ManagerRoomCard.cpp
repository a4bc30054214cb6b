#include "game/compete/rooms/ManagerRoomCard.h"

#include "engine/controls/Control.h"
#include "engine/layout/LayoutReader.h"
#include "game/compete/rooms/RoomListPage.h"
#include "game/shell/ScreenOpener.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/PanelPage.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kNoRoom = "0";

}  // namespace

Ref<ManagerRoomCard> ManagerRoomCard::create() {
    auto card = Ref<ManagerRoomCard>::adopt(new ManagerRoomCard());
    return card->init() ? card : nullptr;
}

bool ManagerRoomCard::buildContent() {
    if (cellContent_) return true;
    const Ref<engine::Node> root = ui::nodeFromCcb(kContentLayout);
    auto* content = dynamic_cast<ui::SubPage*>(root.get());
    if (!content) return false;
    cellContent_ = content;
    cellContent_->setIgnoreAnchorPointForPosition(false);
    cellContent_->setAnchorPoint({0, 0});
    addChild(cellContent_);
    if (auto* enter = dynamic_cast<engine::Control*>(cellContent_->getChildByTag(kEnterButton)))
        enter->addTarget(engine::ControlHandler(this, &ManagerRoomCard::onOpenRoom),
                         engine::ControlEvent::touchUpInside);
    return true;
}

void ManagerRoomCard::reloadData(Dictionary* data) {
    if (!buildContent()) return;
    Dictionary* room = data ? data->dict(positionKey_) : nullptr;
    setVisible(room != nullptr);
    cellContent_->reloadData(room);
    dict_ = room;
}

// A player in another room is asked first whether to leave it.
void ManagerRoomCard::onOpenRoom(engine::Control*) {
    auto* page = dynamic_cast<RoomListPage*>(ui::findPanelPage(this));
    const Dictionary* list = page ? page->getRootDict() : nullptr;
    if (!list || !dict_) return;
    const std::string current = list->text("roomId");
    const std::string chosen = dict_->text("roomId");
    if (chosen != current && current != kNoRoom) {
        auto change = Dictionary::create();
        change->setText("curRoomId", current);
        change->setText("curRoomName", list->text("roomName"));
        change->setText("roomId", chosen);
        change->setText("roomName", dict_->text("roomName"));
        ui::Panel* window = openScreen(RoomListPage::kChangeRoomLayout);
        if (window && window->getPage()) window->getPage()->reloadControls(change);
        return;
    }
    auto room = Dictionary::create();
    room->setText("roomId", chosen);
    openScreenWithRoot(
        chosen.starts_with('8') ? RoomListPage::kBossRoomLayout : RoomListPage::kRoomLayout, room);
}

Ref<engine::NodeLoader> ManagerRoomCardLoader::loader() {
    return Ref<engine::NodeLoader>::adopt(new ManagerRoomCardLoader);
}

Ref<engine::Node> ManagerRoomCardLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return ManagerRoomCard::create();
}

void ManagerRoomCardLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                   std::string_view name, std::string_view value,
                                                   engine::LayoutReader& reader) {
    if (auto* card = dynamic_cast<ManagerRoomCard*>(node); card && name == "title")
        return card->setPositionKey(std::string(value));
    CcbSpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace game
