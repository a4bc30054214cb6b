// The detail window of one king challenge club: its name, tactics, level and reward, and,
// when it is the club to beat next, the fight. The fight's progress and report reach the
// map.
//
// Layout "kingchallenge_m_info": texts chosen by "fightType" (see KingLadder.h), the reward
// list "giftlist", the fight button ("onFight").
#pragma once

#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/PanelPage.h"

namespace game {

class KingChallengeMInfoPanel : public ui::PanelPage {
  public:
    static engine::Ref<KingChallengeMInfoPanel> create();

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

    void onFight(engine::Control* sender);

  protected:
    KingChallengeMInfoPanel() = default;
};

using KingChallengeMInfoPanelLoader = ui::PageLoaderFor<KingChallengeMInfoPanel>;

}  // namespace game
