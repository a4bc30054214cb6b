// The list of leagues: outside any league a row asks to apply to that league (or to take
// the application back), and the first cell creates a league; inside one, as a look at the
// other leagues, it does nothing. Joining (an accepted application, a new league) rebuilds
// the league window with the player's new tabs.
//
// Layout "league_list": data command 2305; the grid tagged 99 of "GroupListInfo" rows.
#pragma once

#include "engine/controls/Control.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class LeagueListPanel : public ui::PanelPage {
  public:
    static constexpr int kGridTag = 99;
    static constexpr int kCancelAlertTag = 1;
    static constexpr const char* kCreateCell = "league_part_creatleague";

    static engine::Ref<LeagueListPanel> create();

    void openPanel(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    void alertPanelDidFinishAndClose(engine::Object* sender) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void legionTapped(engine::Control* sender);
    void alertDidAccept(engine::Object* alert);
    void setInLeague(bool inLeague);
    bool isInLeague() const { return inLeague_; }

  protected:
    LeagueListPanel() = default;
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
