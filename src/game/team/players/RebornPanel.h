// The rebirth page: opened from the roster with the player's preview as its data, it asks
// the server whether he may be reborn, explains a refusal ("team_rebirth2"), shows what the
// rebirth gives back ("team_rebirth3", whose button starts it), reports success, loads the
// reborn player and closes. A manager's own player is asked about and started by the
// general requests (17153, 17154, 17155), a club player by the player's (17156, 17157,
// 17158). The start's answer reaches the page as a required message of its layout, for the
// confirmation's button sends the start.
//
// A rebirth counts as done only once the reborn player came back (2063): closed earlier,
// or with that request refused, the page hands the roster no player of its own; the club's
// list, asked for again as the start succeeds, brings him in any case.
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class RebornPanel : public ui::PageOf<RebornPanel> {
  public:
    static constexpr const char* kRefusalLayout = "team_rebirth2";
    static constexpr const char* kConfirmationLayout = "team_rebirth3";

    // The server's standing of the player allows the rebirth.
    static bool canReborn(const engine::Dictionary& standing);
    // The reborn player came back and is the page's root.
    bool rebirthDone() const { return rebirthDone_; }

    void setupOtherSettings() override;
    void loadDataForPage(int index) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;

  private:
    bool generalRebirth() const;
    void onStanding(engine::Dictionary* reply);
    void onConfirmation(engine::Dictionary* reply);
    void onStarted(const engine::Dictionary* reply);
    void onRebornPlayer(const engine::Dictionary* reply);
    void refreshClub();
    engine::Ref<ui::Panel> openOver(const char* layout, engine::Dictionary* data);

    bool rebirthDone_ = false;
};

using RebornPanelLoader = ui::PageLoaderFor<RebornPanel>;

}  // namespace game
