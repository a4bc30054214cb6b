// A tab of the equipment exchange window ("equipment_shop"): the pieces as a grid, each
// opening its detail, from which it is exchanged for points (20994) or bought back (20995).
// Root keys it reads: "equips" (the pieces, "saleType" "1" to exchange, "2" to buy back);
// on the buy-back tab it adds "equipsCount".
// It hears every exchange and buy-back, whichever window sent it, and tells of it; the hub's
// figures and the bag follow from the framework's answer to the request that sent it.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class EquipmentShopPanel : public ui::PageOf<EquipmentShopPanel> {
  public:
    // The sale list of equipment.
    static constexpr const char* kBuyBackType = "2";

    bool init() override;
    // Nothing before the tab's data came.
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<EquipmentShopPanel> selectors;

    void goodsTapped(engine::Control* sender);

  private:
    void onReply(int tag, const engine::Dictionary& reply);
    void showSales(const engine::Dictionary& reply);
    void askSales();
};

using EquipmentShopPanelLoader = ui::PageLoaderFor<EquipmentShopPanel>;

}  // namespace game
