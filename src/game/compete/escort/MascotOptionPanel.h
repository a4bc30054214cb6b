// The escort's menu, as the activity hub opens it: the way onto the escort map and to the
// mascots, and the rules of the escort in place of the menu while they are read.
//
// Layout "mascot_option": children 1 to 7 the menu (7 the rules button), 8 the way back,
// 11 and 12 the rules.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class MascotOptionPanel : public ui::PageOf<MascotOptionPanel> {
  public:
    inline static constexpr int kBackButton = 8, kRules = 11, kMoreRules = 12;
    inline static constexpr int kMenuItems = 6, kRulesButton = 7;

    static const engine::SelectorTable<MascotOptionPanel> selectors;

    void onOpenMainPanel(engine::Control* sender);
    void onDetail(engine::Control* sender);
    void onBack(engine::Control* sender);

  private:
    void show(int tag, bool visible);
};

using MascotOptionPanelLoader = ui::PageLoaderFor<MascotOptionPanel>;

}  // namespace game
