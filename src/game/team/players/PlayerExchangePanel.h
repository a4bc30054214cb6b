// The scout exchange ("show_exchange", opened from the draft): the players that scout points
// buy (2067), each with his scout level and price, locked while the manager's level is below
// it and marked when the club has him; the chosen one's details and skills beside the grid
// (tag 199), and the purchase (2068), after which the club's list is asked for again.
//
// Root keys it adds to each offer: "locked", "has", and its template's fields with "name".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class PlayerExchangePanel : public ui::PageOf<PlayerExchangePanel> {
  public:
    static constexpr const char* kLayout = "show_exchange";
    static constexpr int kOfferGrid = 199;

    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<PlayerExchangePanel> selectors;

    void showSkillDetail(engine::Control* sender);
};

using PlayerExchangePanelLoader = ui::PageLoaderFor<PlayerExchangePanel>;

}  // namespace game
