// The arena's first tab: the manager's arena standing, the challengers, the award list,
// the fight log and the challenge cool-down with the button that clears it for tickets;
// it opens the reward rules window. Fights and award claims are the commands of the
// layout's buttons; the page asks for the challengers, awards and log once its own data
// (2817) has come, and keeps what they show in shape.
//
// Layout "arena_main"; root keys it adds: "myInfo", "buffer", "overTime" (the cool-down
// shown, in seconds), "reports" (newest first), one award per type ("1", "2", ...), and
// "rules" with "arenaLv" for the rules window "arena_rule".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class ArenaPanel : public ui::PageOf<ArenaPanel> {
  public:
    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    static const engine::SelectorTable<ArenaPanel> selectors;

    void clearBattleCD(engine::Control* sender);
    void openRulePanel(engine::Control* sender);

    // Seconds of cool-down left by the local clock; 0 when none.
    long long coolDownLeft() const;

  protected:
    ~ArenaPanel() override;

  private:
    void takeLogin(engine::Dictionary* reply);
    void takeFightReport(engine::Dictionary* reply);
    void takeAwards(engine::Dictionary* reply);
    void takeReports(engine::Dictionary* reply);
    void takeCoolDownCleared();
    void rememberCoolDown(int seconds);
    void requestTheRest();
    engine::Dictionary* ensureRoot();

    // The cool-down of the last reply that brought one, and when it came (local seconds).
    int coolDown_ = 0;
    long long arrivedAt_ = 0;
};

using ArenaPanelLoader = ui::PageLoaderFor<ArenaPanel>;

}  // namespace game
