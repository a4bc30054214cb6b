// The purchase of extra manager matches, in a detail window over the room list: a picker of
// the matches to buy (at most "leftBuyNums", 5 tickets each), the cost in label 1001, and a
// confirm button that buys them and redraws the list.
#pragma once

#include "engine/core/Ref.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"

namespace game {

class MatchAddPanel : public ui::PanelPage {
  public:
    static constexpr int kCostLabel = 1001;
    static constexpr int kConfirmButton = 1002;
    // One match costs this much in the picker's price unit.
    static constexpr int kPricePerMatch = 5;

    static engine::Ref<MatchAddPanel> create();

    void reloadRelatedControls(engine::Control* sender) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // Matches bought change the room list and the hub's figures, also once this page has
    // closed.
    std::function<void()> effectOutside(int command) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void onConfirm(engine::Control* sender);

  protected:
    MatchAddPanel() = default;
};

using MatchAddPanelLoader = ui::PageLoaderFor<MatchAddPanel>;

}  // namespace game
