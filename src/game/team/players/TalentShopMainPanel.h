// The talent shop: a tab window whose first tab exchanges talent coins for talents and
// whose second buys back the talents sold. Both tabs are the page "talent_shop"; the window
// asks for the tab's data (17921 or 17924) as each page comes, the page listening.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/TabPanel.h"

namespace game {

class TalentShopMainPanel : public ui::TabPanel {
  public:
    static constexpr const char* kPageLayout = "talent_shop";
    static constexpr int kExchangeTab = 0, kBuyBackTab = 1;
    static constexpr const char* kTitle = "天赋商店";

    static engine::Ref<TalentShopMainPanel> create();
    // The shop window open now, or null.
    static TalentShopMainPanel* curTalentShopMainPanel();

    using TabPanel::init;
    bool init() override;
    // Asks again for the data of the tab shown.
    void reloadCurrentTab();

    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Dictionary* dict) { rootDict_ = dict; }

  protected:
    TalentShopMainPanel();
    ~TalentShopMainPanel() override;
    void loadDataForPage(ui::PanelPage* page) override;

  private:
    engine::Ref<engine::Dictionary> rootDict_;
};

}  // namespace game
