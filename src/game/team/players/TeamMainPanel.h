// The club window's roster page ("team_main"): the club's players with their grade and
// strength, each to be shown off in the world chat, sold or looked at in detail; the seats
// the club has and the button that buys one more. Sales and seats are its layout's
// commands (2053, 2054); every other answer reaches the base with the page's own roster,
// so that no reply field is merged into the club's players.
//
// Root keys it adds to the roster for its labels: "seat" (the manager's seats) and
// "player_count" (the players on the roster).
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class RebornPanel;

class TeamMainPanel : public ui::PageOf<TeamMainPanel> {
  public:
    // What a sale asks: paid in money, the club's usual way to part with a player.
    static constexpr const char* kSaleForMoney = "1";

    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // A sale and a seat bought change the hub's figures, the club's list and the manager's
    // seats, also once the player has moved to another tab.
    std::function<void()> effectOutside(int command) override;
    static const engine::SelectorTable<TeamMainPanel> selectors;
    void detailPanelDidClose(ui::PanelPage* page) override;
    // A name the page itself lacks is looked up on the first player's row, where the
    // tutorial finds the buttons of a player ("team_main.team_star").
    engine::Node* getControlByName(std::string_view name, engine::Node* in = nullptr) override;

    void showPlayer(engine::Control* sender);
    void openRebirthPanel(engine::Control* sender);

  private:
    void onSold(const engine::Dictionary* reply);
    void onSeatBought();
    // The player that the rebirth page brought back stands in the roster in place of the
    // one he was; the club's list is asked for again, so that the other tabs agree.
    void takeRebornPlayer(const RebornPanel& rebirth);
};

using TeamMainPanelLoader = ui::PageLoaderFor<TeamMainPanel>;

}  // namespace game
