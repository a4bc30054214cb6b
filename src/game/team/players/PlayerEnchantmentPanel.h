// The club window's strengthening tab ("team_powerup"): the club's players, the chosen
// one's attributes against their limits (worked out afresh from his template when he is
// chosen), the way into the attribute training screen for him, and the one-tap training
// that takes every attribute straight to its current maximum (2052).
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class PlayerEnchantmentPanel : public ui::PageOf<PlayerEnchantmentPanel> {
  public:
    // Said when a player's limits cannot be worked out, rather than training him to zero.
    static constexpr const char* kNoLimitsText = "未能读取该球员的能力上限，暂时无法一键强化";

    engine::Dictionary* getCurrentPlayer() const { return currentPlayer_; }
    void setCurrentPlayer(engine::Dictionary* player) { currentPlayer_ = player; }

    // The club's list with the manager's training points added ("trainPoint").
    void reloadControls(engine::Dictionary* data) override;
    void reloadRelatedControls(engine::Control* sender) override;
    void enchantAll(engine::Control* sender);
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void detailPanelDidClose(ui::PanelPage* page) override;
    void alertPanelDidFinishAndClose(engine::Object* sender) override;
    static const engine::SelectorTable<PlayerEnchantmentPanel> selectors;

  private:
    engine::Ref<engine::Dictionary> currentPlayer_;
};

using PlayerEnchantmentPanelLoader = ui::PageLoaderFor<PlayerEnchantmentPanel>;

}  // namespace game
