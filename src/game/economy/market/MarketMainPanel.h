// The market: the goods that in-game money buys. The page asks for the regular goods (its
// page command), then for the time-limited ones, and shows them together: the fixed good
// first, then the time-limited goods with their countdowns (none during the tutorial), then
// the regular goods. A good opens the buy dialog, where the purchase is made. The hub hands
// the page the button that opened it, which is reported to the tutorial once goods show.
//
// Layout "market_main": the goods grid ("data", cells call goodsTapped and open the buy
// dialog); the tutorial's block "sub" with its button "btn" (onOpen), shown only while the
// tutorial runs. Root keys it adds: "data" (its own copies, "limitTime" as seconds left) and
// "goodsCount".
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class MarketMainPanel : public ui::PageOf<MarketMainPanel> {
  public:
    static constexpr std::string_view kLayout = "market_main";
    static constexpr std::string_view kBuyDialog = "market_lv3_buy";
    static constexpr std::string_view kGuideBlock = "sub";

    // Shows the tutorial's block while a tutorial runs, reloads with the data (nothing with
    // null), then reports the saved sender to the tutorial.
    void reloadControls(engine::Dictionary* data) override;
    // Takes the goods replies itself; a failure shows its text.
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<MarketMainPanel> selectors;

    // A good's cell: its buy dialog, with the good.
    void goodsTapped(engine::Control* sender);
    // The tutorial's shortcut: the buy dialog of the first good shown.
    void onOpen(engine::Control* sender);

    engine::Control* getSaveSender() const { return saveSender_; }
    void setSaveSender(engine::Control* sender) { saveSender_ = sender; }
    // Nothing reads these.
    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }
    int getSelectIndex() const { return selectIndex_; }
    void setSelectIndex(int index) { selectIndex_ = index; }
    bool getIsSelected() const { return isSelected_; }
    void setIsSelected(bool selected) { isSelected_ = selected; }

  protected:
    ~MarketMainPanel() override;

  private:
    void takeRegularGoods(engine::Dictionary* reply);
    void showGoods(const engine::Dictionary* limited);
    // The goods' countdowns run out inside the grid's cells, which tell no page: the page asks
    // for its goods again a second after the first offer ends, and that offer then says so.
    void watchOffers(const engine::Array& goods);
    void offerEnded(float);

    engine::Ref<engine::Control> saveSender_;
    int selectCount_ = 0, selectIndex_ = 0;
    bool isSelected_ = false;
};

using MarketMainPanelLoader = ui::PageLoaderFor<MarketMainPanel>;

}  // namespace game
