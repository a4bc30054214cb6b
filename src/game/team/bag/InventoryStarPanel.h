// The star card merge page ("inventory_hecheng"), the bag's second tab: seven grade tabs, the
// cards held of the chosen grade, and how many new cards of the next grade to make, at most
// a third of those held. The merge (1028) sends the cards it consumes, three per new card;
// its answer has the bag ask for its list again, which reloads this tab.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/controls/EditBox.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class InventoryStarPanel : public ui::PageOf<InventoryStarPanel>, public engine::EditBoxDelegate {
  public:
    static constexpr std::string_view kCountField = "count", kMergeButton = "btn_merge";
    // The tab list's background: where it goes, and the picture itself.
    static constexpr int kTabListPlace = 13, kTabListBackground = 14;
    // The cards the merge consumes.
    static constexpr int kConsumedLabel = 15;
    static constexpr const char* kTabListPicture = "game_pic/beibao/bb_bg_tablist.png";

    void reloadControls(engine::Dictionary* data) override;
    void segmentedButtonAction(engine::Control* sender) override;
    void editBoxReturn(engine::EditBox* box) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<InventoryStarPanel> selectors;

    void onMax(engine::Control* sender);
    void onMerge(engine::Control* sender);

    int getCurTab() const { return curTab_; }
    void setCurTab(int tab) { curTab_ = tab; }
    int getMaxCount() const { return maxCount_; }
    void setMaxCount(int count) { maxCount_ = count; }

  private:
    void resetCount();
    void placeTabListBackground();
    void showTabs();
    void countCards(engine::Dictionary& root);
    void showConsumed(int newCards, bool mergeable);
    engine::EditBox* countBox();

    int curTab_ = 1;
    int maxCount_ = 0;
};

using InventoryStarPanelLoader = ui::PageLoaderFor<InventoryStarPanel>;

}  // namespace game
