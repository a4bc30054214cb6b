// The league shop: merit points buy goods in three shops chosen by the segment "type" (0
// general, 1 senior, 2 all), with the league's exchange log. A general good is bought at
// once after a question; a senior good opens its quantity window, and the senior shop can
// be refreshed, free, with a refresh card or for tickets. The page's root is the league
// window's league dictionary, into which the shop replies are merged.
//
// Layout "league_shop": grid 199 the senior goods, grid 299 the general and all goods, the
// refresh button tagged 99; root keys it adds: "logs", "can_buy" in each good.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class LeagueShopPanel : public ui::PageOf<LeagueShopPanel> {
  public:
    static constexpr int kSeniorGrid = 199, kGoodsGrid = 299, kRefreshButton = 99;
    enum Shop { kGeneral = 0, kSenior = 1, kAll = 2 };

    void loadPageData() override;
    void setupOtherSettings() override;
    void segmentedButtonAction(engine::Control* sender) override;
    void alertPanelDidClose(engine::Object* sender) override;
    void alertPanelDidFinishAndClose(engine::Object* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<LeagueShopPanel> selectors;

    // Without a button, asks for the chosen shop's goods; with the senior shop's refresh
    // button, asks what the refresh costs, then refreshes.
    virtual void refreshGoods(engine::Control* button);
    virtual void goodsTapped(engine::Control* sender);

    // The chosen shop's tag, or -1 when none is chosen.
    int selectedShop() const;
    bool isBusy() const { return busy_; }

  protected:
    ~LeagueShopPanel() override;

  private:
    void takeShopReply(int tag, engine::Dictionary* reply);
    std::string refreshQuestion() const;

    // A senior good's quantity window is open: other goods wait.
    bool busy_ = false;
};

using LeagueShopPanelLoader = ui::PageLoaderFor<LeagueShopPanel>;

}  // namespace game
