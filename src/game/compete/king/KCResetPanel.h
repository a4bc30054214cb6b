// Resets the king challenge's ladder for tickets: 50 for every reset already bought.
//
// Layout "kingchallenge_reset": label 101 shows the price; the button "onConfirm".
#pragma once

#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class KCResetPanel : public ui::PanelPage {
  public:
    static engine::Ref<KCResetPanel> create();

    inline static constexpr const char* kLayout = "kingchallenge_reset";
    inline static constexpr int kPriceLabel = 101;
    inline static constexpr int kTicketsPerReset = 50;

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    // A reset changes the map and the hub's figures, also once this page has closed.
    std::function<void()> effectOutside(int command) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void onConfirm(engine::Control* sender);

  protected:
    KCResetPanel() = default;
};

using KCResetPanelLoader = ui::PageLoaderFor<KCResetPanel>;

}  // namespace game
