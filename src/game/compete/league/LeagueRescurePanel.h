// The rescue page of the league window: the league's members who serve another club as its
// caddy, each with the button that fights the master to free him (the layout's command),
// and the rules of a rescue.
//
// Layout "league_rescue": data command 2327.
#pragma once

#include "engine/controls/Control.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class LeagueRescurePanel : public ui::PanelPage {
  public:
    static engine::Ref<LeagueRescurePanel> create();

    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void showIntroduction(engine::Control* sender);

  protected:
    LeagueRescurePanel() = default;
    ~LeagueRescurePanel() override;
};

using LeagueRescurePanelLoader = ui::PageLoaderFor<LeagueRescurePanel>;

}  // namespace game
