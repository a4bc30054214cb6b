// One room on the room list: a card that shows the room at its position on the screen
// ("title", "1" … "9") through the card layout "manager_part_roomcard", whose button (tag
// 101) enters the room.
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "ui/loaders/CcbSpriteLoader.h"
#include "ui/widgets/CustomCard.h"

namespace game {

class ManagerRoomCard : public ui::CustomCard {
  public:
    static constexpr const char* kContentLayout = "manager_part_roomcard";
    static constexpr int kEnterButton = 101;

    static engine::Ref<ManagerRoomCard> create();

    // Shows the room at the card's position in the list's root; hides without one.
    using ui::CustomCard::reloadData;
    void reloadData(engine::Dictionary* data) override;
    void onOpenRoom(engine::Control* sender);

  protected:
    ManagerRoomCard() { setCcb(kContentLayout); }
    void placeContent(ui::SubPage& content) override;
};

// "title" is the card's position, as for every card.
using ManagerRoomCardLoader = engine::LoaderFor<ManagerRoomCard, ui::CustomCardLoader>;

}  // namespace game
