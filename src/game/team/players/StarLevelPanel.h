// The star level page ("team_star"), opened from a roster row: the player's star level and
// the next, his star points beyond the present level, his star cards and skills (each
// opening the skill popup), and the button that raises the level (2065). It asks for the
// player's star information (2064) when it opens and after each star-up.
//
// Its root is a copy of the row's player, so nothing it writes enters the cached list;
// after a star-up the club window asks for the list again, so the roster agrees.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class StarLevelPanel : public ui::PageOf<StarLevelPanel> {
  public:
    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // A star up changes the club's list, also once the page has closed.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<StarLevelPanel> selectors;

    void showSkillDetail(engine::Control* sender);

  private:
    void onStarUp(engine::Dictionary& root, const engine::Dictionary& reply);
};

using StarLevelPanelLoader = ui::PageLoaderFor<StarLevelPanel>;

}  // namespace game
