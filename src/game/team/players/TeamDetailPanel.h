// The detail page of one player ("team_detail"): his grade, level and strength, his
// attributes against their limits and his skills, each opening the skill popup. From the
// roster it shows the row's player; from a chat link it loads another club's player itself
// (2063), whose comprehensive then stands as his maximum.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class TeamDetailPanel : public ui::PageOf<TeamDetailPanel> {
  public:
    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<TeamDetailPanel> selectors;

    void showSkillDetail(engine::Control* sender);
    // Shows a player of another club: his present strength is his maximum here.
    void setShowsOtherClub(bool other) { showsOtherClub_ = other; }
    bool showsOtherClub() const { return showsOtherClub_; }

  private:
    bool showsOtherClub_ = false;
};

using TeamDetailPanelLoader = ui::PageLoaderFor<TeamDetailPanel>;

}  // namespace game
