// The robbery's confirmation: the balloon's manager, level and mascot, and what robbing it
// could bring. Robbing sends the robbery (the escort map hears its answer) and closes.
//
// Layout "mascot_lv3_rob"; its root is the balloon's entry.
#pragma once

#include "engine/controls/Control.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class MascotRobPanel : public ui::PanelPage {
  public:
    static engine::Ref<MascotRobPanel> create();

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void onRob(engine::Control* sender);

  protected:
    MascotRobPanel() = default;
};

using MascotRobPanelLoader = ui::PageLoaderFor<MascotRobPanel>;

}  // namespace game
