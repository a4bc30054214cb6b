// The purchase of extra manager matches, in a detail window over the room list: a picker of
// the matches to buy (at most "leftBuyNums", 5 tickets each), the cost in label 1001, and a
// confirm button that buys them and redraws the list.
#pragma once

#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"

namespace game {

class MatchAddPanel : public ui::PageOf<MatchAddPanel> {
  public:
    static constexpr int kCostLabel = 1001;
    static constexpr int kConfirmButton = 1002;
    // One match costs this much in the picker's price unit.
    static constexpr int kPricePerMatch = 5;

    void reloadRelatedControls(engine::Control* sender) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // Matches bought change the room list and the hub's figures, also once this page has
    // closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<MatchAddPanel> selectors;

    void onConfirm(engine::Control* sender);
};

using MatchAddPanelLoader = ui::PageLoaderFor<MatchAddPanel>;

}  // namespace game
