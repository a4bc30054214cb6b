// The draft ("show_main"): the pool of drafted NPC players (the grid, tag 199) with the
// chosen one's details and skills beside it. A refresh draws a new pool for money (2055),
// asking first when the pool holds an SS or X player; signing (2056) asks the price first,
// or, for a player the club already has, whether to turn him into a star card. From here
// the player opens the database of every NPC player and the scout exchange.
//
// Root keys it adds: "empty" ("1" for an empty pool), the pool as "players" (entries in
// the draft's form, highest grade first) and "scoutPoint", the manager's scout points.
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class DraftPanel : public ui::PageOf<DraftPanel> {
  public:
    static constexpr const char* kLayout = "show_main";
    // The grid of the pool, whose chosen player the skill buttons show.
    static constexpr int kPoolGrid = 199;

    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    // A contract signed and a new draw change the hub's figures and the club's list, also
    // once the player has moved on.
    std::function<void()> effectOutside(int command) override;
    void detailPanelDidClose(ui::PanelPage* page) override;
    static const engine::SelectorTable<DraftPanel> selectors;

    void showPlayerDatabase(engine::Control* sender);
    void buyPlayer(engine::Control* sender);
    void refreshPlayers(engine::Control* sender);
    void showSkillDetail(engine::Control* sender);

  private:
    void showPool(const engine::Dictionary& reply);
    void showScoutPoints(const engine::Dictionary& reply);
};

using DraftPanelLoader = ui::PageLoaderFor<DraftPanel>;

}  // namespace game
