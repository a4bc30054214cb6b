// The use page of one item ("inventory_lv3_use"), opened from a bag cell with the item as
// its data. By the item's kind it offers to use one or all (ordinary items), to go where the
// item is used (star cards, talent books, the loudspeaker), to merge (star cards) or to sell
// (talent books). Using training point cards adds their points to the manager's cached
// figures; a use or a sale has the bag ask for its list again.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class InventoryUsePanel : public ui::PageOf<InventoryUsePanel> {
  public:
    // The children the item's kind shows: use all, go to use, use one, merge, sell.
    static constexpr int kUseAllTag = 101, kGoToUseTag = 102, kUseOneTag = 103, kMergeTag = 104,
                         kSellTag = 105;
    // The kinds written as the root's "itemType".
    static constexpr const char *kStarCard = "1", *kTalentBook = "2", *kLoudspeaker = "3";
    static constexpr std::string_view kLoudspeakerLayout = "inventory_lv3_loudspeaker";

    void reloadControls(engine::Dictionary* data) override;
    void controlAction(engine::Control* sender) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<InventoryUsePanel> selectors;

    void onUseStar(engine::Control* sender);
    void onMake(engine::Control* sender);

    int getUseCount() const { return useCount_; }
    void setUseCount(int count) { useCount_ = count; }
    int getTrainPointPerItem() const { return trainPointPerItem_; }
    void setTrainPointPerItem(int points) { trainPointPerItem_ = points; }
    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }

  private:
    void showChildrenOfKind(engine::Dictionary& root, bool hasRow);
    void onUsed();
    void onSold();

    int useCount_ = 0;
    int trainPointPerItem_ = 0;
    int selectCount_ = 0;
};

using InventoryUsePanelLoader = ui::PageLoaderFor<InventoryUsePanel>;

}  // namespace game
