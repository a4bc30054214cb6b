// The league page, the window's first tab: the league's standing from the league
// dictionary, a look at the other leagues, group mail for the leader and officers, and
// leaving: a leader alone dismisses the league (2308), anyone else quits it (2314), except a
// leader with members, who must hand the lead on first.
//
// Layout "league_main"; root keys it adds: "can_dismiss", "can_quit".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class LeagueMainPanel : public ui::PageOf<LeagueMainPanel> {
  public:
    void reloadControls(engine::Dictionary* data) override;
    static const engine::SelectorTable<LeagueMainPanel> selectors;

    void showLeagueList(engine::Control* sender);
    void quitLeague(engine::Control* sender);

  protected:
    ~LeagueMainPanel() override;
};

using LeagueMainPanelLoader = ui::PageLoaderFor<LeagueMainPanel>;

}  // namespace game
