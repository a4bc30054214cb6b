// The robbery's confirmation: the balloon's manager, level and mascot, and what robbing it
// could bring. Robbing sends the robbery (the escort map hears its answer) and closes.
//
// Layout "mascot_lv3_rob"; its root is the balloon's entry.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class MascotRobPanel : public ui::PageOf<MascotRobPanel> {
  public:
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<MascotRobPanel> selectors;

    void onRob(engine::Control* sender);
};

using MascotRobPanelLoader = ui::PageLoaderFor<MascotRobPanel>;

}  // namespace game
