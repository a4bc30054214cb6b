// The rescue page of the league window: the league's members who serve another club as its
// caddy, each with the button that fights the master to free him (the layout's command),
// and the rules of a rescue.
//
// Layout "league_rescue": data command 2327.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class LeagueRescurePanel : public ui::PageOf<LeagueRescurePanel> {
  public:
    static const engine::SelectorTable<LeagueRescurePanel> selectors;

    void showIntroduction(engine::Control* sender);

  protected:
    ~LeagueRescurePanel() override;
};

using LeagueRescurePanelLoader = ui::PageLoaderFor<LeagueRescurePanel>;

}  // namespace game
