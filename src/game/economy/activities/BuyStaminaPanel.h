// The purchase of manager stamina: a picker of the points to buy, bounded by what may still be
// bought today and by the stamina cap, the cost of the chosen points in two tiers, and a buy
// button. A purchase raises the cached manager stamina at once; the hub's figures follow as
// for every purchase (the framework's reply effects).
//
// Layout "buy_stamina": the picker "picker" (bounds "mincanbuy" and "maxcanbuy", its related
// label "cost" showing its data's "cost"), the day's figures ("supplyStamina",
// "canSupplyStamina") and the buy button "get" (4865 with "stamina" from the picker).
#pragma once

#include <cstdint>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

// Buying may not take the manager's stamina above this.
inline constexpr int kStaminaCap = 150;
// The first points bought in a day are the cheap ones.
inline constexpr int kCheapStaminaADay = 48;
inline constexpr int kCheapStaminaPrice = 5, kDearStaminaPrice = 10;

// The most that can be bought now: what the day still allows, up to the cap; 0 for none.
int staminaToBuy(int64_t canSupply, int64_t stamina);
// What `amount` points cost when `bought` were bought today already.
int64_t staminaCost(int64_t bought, int64_t amount);

class BuyStaminaPanel : public ui::PageOf<BuyStaminaPanel> {
  public:
    static constexpr const char* kLayout = "buy_stamina";

    void onSucceed(int tag, engine::Dictionary* reply) override;
    // Stamina bought counts in the manager's information, also once the page has closed.
    std::function<void()> effectOutside(int command) override;
    void reloadRelatedControls(engine::Control* sender) override;

    int getChosenAmount() const { return chosenAmount_; }
    void setChosenAmount(int amount) { chosenAmount_ = amount; }

  private:
    void showBounds(engine::Dictionary* reply);

    int chosenAmount_ = 0;
};

using BuyStaminaPanelLoader = ui::PageLoaderFor<BuyStaminaPanel>;

}  // namespace game
