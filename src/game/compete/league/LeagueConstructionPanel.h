// The contribution page of the league window: the player's star in the league and its next
// one, the merit to spend and the merit ever earned, flags to give to the league and the
// daily exchanges of money or tickets for merit. The merit shown changes only with the
// page's own data (2328): a button's answer carries a figure of its own that is not taken.
//
// Layout "league_contribution"; root key it adds: "next_star_lv".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class LeagueConstructionPanel : public ui::PageOf<LeagueConstructionPanel> {
  public:
    // The highest star level in a league.
    static constexpr int kTopStar = 9;

    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<LeagueConstructionPanel> selectors;

    void showInstruction(engine::Control* sender);

  protected:
    ~LeagueConstructionPanel() override;
};

using LeagueConstructionPanelLoader = ui::PageLoaderFor<LeagueConstructionPanel>;

}  // namespace game
