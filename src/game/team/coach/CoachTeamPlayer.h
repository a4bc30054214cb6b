// One member slot of the coaching page: the member's name, coach and readiness. It stays
// hidden until the page has filled it with a member, so an empty slot never flashes up
// when a reload passes over it. The manager's own slot carries the ready button.
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class CoachTeamPlayer : public ui::PageOf<CoachTeamPlayer> {
  public:
    bool init() override;
    // Does nothing until the page allowed it (setCanBeVisible).
    void setVisible(bool visible) override;
    bool canBeVisible() const { return canBeVisible_; }
    void setCanBeVisible(bool allowed) { canBeVisible_ = allowed; }

    // The manager declares himself ready, unless he leads the team or is ready already.
    void controlAction(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;

    static const engine::SelectorTable<CoachTeamPlayer> selectors;

  private:
    bool isManagerNotYetReady() const;

    bool canBeVisible_ = false;
};

using CoachTeamPlayerLoader = ui::PageLoaderFor<CoachTeamPlayer>;

}  // namespace game
