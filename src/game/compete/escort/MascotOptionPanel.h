// The escort's menu, as the activity hub opens it: the way onto the escort map and to the
// mascots, and the rules of the escort in place of the menu while they are read.
//
// Layout "mascot_option": children 1 to 7 the menu (7 the rules button), 8 the way back,
// 11 and 12 the rules.
#pragma once

#include "engine/controls/Control.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class MascotOptionPanel : public ui::PanelPage {
  public:
    static engine::Ref<MascotOptionPanel> create();

    inline static constexpr int kBackButton = 8, kRules = 11, kMoreRules = 12;
    inline static constexpr int kMenuItems = 6, kRulesButton = 7;

    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void onOpenMainPanel(engine::Control* sender);
    void onDetail(engine::Control* sender);
    void onBack(engine::Control* sender);

  protected:
    MascotOptionPanel() = default;

  private:
    void show(int tag, bool visible);
};

using MascotOptionPanelLoader = ui::PageLoaderFor<MascotOptionPanel>;

}  // namespace game
