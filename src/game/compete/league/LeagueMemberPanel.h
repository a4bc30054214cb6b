// The member page of the league window: the members with their position, level, merit and
// last login. The leader taps another member for the position window (appoint, demote, hand
// on the lead, expel). Its data is the player's league itself (2306): an answer that finds
// the player no longer leader rebuilds the league window for his new position.
//
// Layout "league_member"; the grid of "GroupManagerInfo" rows opens "league_position".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class LeagueMemberPanel : public ui::PageOf<LeagueMemberPanel> {
  public:
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<LeagueMemberPanel> selectors;

    void showMemberPositionPanel(engine::Control* grid);

  protected:
    ~LeagueMemberPanel() override;
};

using LeagueMemberPanelLoader = ui::PageLoaderFor<LeagueMemberPanel>;

}  // namespace game
