// Resets the king challenge's ladder for tickets: 50 for every reset already bought.
//
// Layout "kingchallenge_reset": label 101 shows the price; the button "onConfirm".
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class KCResetPanel : public ui::PageOf<KCResetPanel> {
  public:
    inline static constexpr const char* kLayout = "kingchallenge_reset";
    inline static constexpr int kPriceLabel = 101;
    inline static constexpr int kTicketsPerReset = 50;

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // A reset changes the map and the hub's figures, also once this page has closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<KCResetPanel> selectors;

    void onConfirm(engine::Control* sender);
};

using KCResetPanelLoader = ui::PageLoaderFor<KCResetPanel>;

}  // namespace game
