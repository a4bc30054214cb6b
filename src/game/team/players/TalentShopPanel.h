// A tab of the talent shop ("talent_shop"): the goods as a grid, the talent coins the manager
// holds, and a good's detail on a tap, from which it is exchanged (17922) or bought back
// (17923). Root keys it adds for its labels: "goodsType" ("0" exchange, "1" buy back) and
// "goodsCount". The goods are the rows of "skill_v3_shop_commodity": those to exchange as the
// table gives them, those to buy back as the sale list (17924) names them, with its price.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class TalentShopPanel : public ui::PageOf<TalentShopPanel> {
  public:
    static constexpr const char* kCommodityTable = "skill_v3_shop_commodity";

    // Listens for every buy-back, whichever window sent it.
    bool init() override;
    // Nothing before the tab's data came.
    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<TalentShopPanel> selectors;
    // The coins changed with an exchange: the tab asks for them again.
    void detailPanelDidClose(ui::PanelPage* page) override;

    void goodsTapped(engine::Control* sender);

    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }

  private:
    void showGoods(engine::Dictionary* reply, engine::Ref<engine::Array> goods, const char* kind);

    int selectCount_ = 0;
};

using TalentShopPanelLoader = ui::PageLoaderFor<TalentShopPanel>;

}  // namespace game
