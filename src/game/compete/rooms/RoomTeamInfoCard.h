// One opponent slot of a manager room: a card that shows the team or boss at its position
// ("title") in the room's row ("arr key": "roomTeams" or "roomBosses") through its card
// layout ("ccb"). The card's button (tag 11) chooses the opponent: the frame moves onto the
// card and the room fights it next.
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "ui/loaders/CcbSpriteLoader.h"
#include "ui/widgets/CustomCard.h"

namespace game {

class RoomTeamInfoCard : public ui::CustomCard {
  public:
    static constexpr int kChooseButton = 11;

    static engine::Ref<RoomTeamInfoCard> create();

    // The position as a number: the index in the row.
    int slot() const;

    // The opponent at the card's slot of the row; without one the card stays as it is.
    using ui::CustomCard::reloadData;
    void reloadData(engine::Dictionary* data) override;
    void onSelected(engine::Control* sender);

  protected:
    RoomTeamInfoCard() = default;
    // The content stands on the card's centre.
    void placeContent(ui::SubPage& content) override;
};

// "title" the position, "ccb" the card layout, "arr key" the room's row, as for every card.
using RoomTeamInfoCardLoader = engine::LoaderFor<RoomTeamInfoCard, ui::CustomCardLoader>;

}  // namespace game
