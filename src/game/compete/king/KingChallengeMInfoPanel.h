// The detail window of one king challenge club: its name, tactics, level and reward, and,
// when it is the club to beat next, the fight. The fight's progress and report reach the
// map.
//
// Layout "kingchallenge_m_info": texts chosen by "fightType" (see KingLadder.h), the reward
// list "giftlist", the fight button ("onFight").
#pragma once

#include "ui/page/PageOf.h"

namespace game {

class KingChallengeMInfoPanel : public ui::PageOf<KingChallengeMInfoPanel> {
  public:
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<KingChallengeMInfoPanel> selectors;

    void onFight(engine::Control* sender);
};

using KingChallengeMInfoPanelLoader = ui::PageLoaderFor<KingChallengeMInfoPanel>;

}  // namespace game
