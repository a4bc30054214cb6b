// The club window's excitation tab ("team_inspire"): the club's players on the left; for
// the chosen one his excitation against its cap, his limit and what one more excitation
// adds, the day's free excitations and the ticket price of the next, the button that
// excites him (18435) and the one that shows his attributes at their upper bounds. The
// page asks for the day's counters (18433) when it loads.
//
// It shows a copy of the club's list, so the excitation's fields never enter the cached
// one; after an excitation the window asks for the list again, so every screen agrees.
#pragma once

#include <functional>

#include "engine/controls/Control.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class ExcitingPanel : public ui::PageOf<ExcitingPanel> {
  public:
    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // An excitation changes the hub's figures and the club's list, also once the player has
    // moved to another tab.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<ExcitingPanel> selectors;

    // Opens the detail page on a copy of the chosen player at his limits; nothing without one.
    void showUpperBounds(engine::Control* sender);

    engine::Dictionary* getCurrentPlayer() const { return currentPlayer_; }
    void setCurrentPlayer(engine::Dictionary* player) { currentPlayer_ = player; }

  private:
    void onDayCounters(const engine::Dictionary& reply);
    void onExcited(const engine::Dictionary& reply);
    void onStarInfo(const engine::Dictionary& reply);

    engine::Ref<engine::Dictionary> currentPlayer_;
    // What the page's replies brought, kept over a fresh list of the club's players.
    engine::Ref<engine::Dictionary> ownFields_ = engine::Dictionary::create();
};

using ExcitingPanelLoader = ui::PageLoaderFor<ExcitingPanel>;

}  // namespace game
