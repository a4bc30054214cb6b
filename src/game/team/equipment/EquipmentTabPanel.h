// The equipment exchange window: a tab window whose first tab exchanges equipment points
// for pieces and whose second buys back the pieces sold. Both tabs are the page
// "equipment_shop"; the exchange tab is built from the static tables alone, the buy-back
// tab asks for the sales (20996) as it comes, the page listening.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/TabPanel.h"

namespace game {

class EquipmentTabPanel : public ui::TabPanel {
  public:
    static constexpr const char* kPageLayout = "equipment_shop";
    static constexpr int kExchangeTab = 0, kBuyBackTab = 1;
    static constexpr const char* kTitle = "装备商店";

    static engine::Ref<EquipmentTabPanel> create();
    // The exchange window open now, or null.
    static EquipmentTabPanel* curEquipmentTabPanel();

    using TabPanel::init;
    bool init() override;

  protected:
    EquipmentTabPanel();
    ~EquipmentTabPanel() override;
    void loadDataForPage(ui::PanelPage* page) override;
};

}  // namespace game
