// The caddy window's target lists: the defeated opponents, the competitors and the
// elite-match enemies share this page, and the window sets its data command for the tab.
// Each target is marked with its kind ("type", as a fight sends it); an elite-match enemy
// also gets the line that tells what he did. A target's attack button opens the capture
// page or the revenge page with that target.
//
// Layout "caddy_arrest2"; its grid (tag 99) shows "competitorList", or "lostList".
#pragma once

#include <string>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class CompetitorPanel : public ui::PageOf<CompetitorPanel> {
  public:
    // The target kinds a fight sends.
    static constexpr const char* kDefeated = "2";
    static constexpr const char* kCompetitor = "4";
    static constexpr const char* kEliteEnemy = "9";
    static constexpr const char* kCapturePage = "caddy_arrest1";
    static constexpr const char* kRevengePage = "caddy_lv3_revenge";

    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<CompetitorPanel> selectors;
    void attackTarget(engine::Control* sender);

  protected:
    ~CompetitorPanel() override;

  private:
    void markTargets(int tag, engine::Dictionary& reply);
};

// "03月01日 10:05【name】对你使用了【card】。": the elite-match card's row (by "cardStatus",
// from the card table) merged into the enemy's record, and the line made of both.
void describeEliteEnemy(engine::Dictionary& enemy, const engine::Dictionary* cards);

using CompetitorPanelLoader = ui::PageLoaderFor<CompetitorPanel>;

}  // namespace game
