// The list of leagues: outside any league a row asks to apply to that league (or to take
// the application back), and the first cell creates a league; inside one, as a look at the
// other leagues, it does nothing. Joining (an accepted application, a new league) rebuilds
// the league window with the player's new tabs.
//
// Layout "league_list": data command 2305; the grid tagged 99 of "GroupListInfo" rows.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class LeagueListPanel : public ui::PageOf<LeagueListPanel> {
  public:
    static constexpr int kGridTag = 99;
    static constexpr int kCancelAlertTag = 1;
    static constexpr const char* kCreateCell = "league_part_creatleague";

    void openPanel(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    void alertPanelDidFinishAndClose(engine::Object* sender) override;
    static const engine::SelectorTable<LeagueListPanel> selectors;

    void legionTapped(engine::Control* sender);
    void alertDidAccept(engine::Object* alert);
    void setInLeague(bool inLeague);
    bool isInLeague() const { return inLeague_; }

  protected:
    ~LeagueListPanel() override;

  private:
    void joined(engine::Dictionary* league);

    // The row the open question is about, and the control it was tapped in.
    struct Applying {
        engine::Ref<engine::Control> control;
        engine::Ref<engine::Dictionary> league;
    };
    Applying applying_;
    bool inLeague_ = false;
};

using LeagueListPanelLoader = ui::PageLoaderFor<LeagueListPanel>;

}  // namespace game
