// The elite instances' window: one of seven instances at a time, each a row of strong
// computer teams beaten one after another, with the buttons to the instances before and
// after it, the team cards (a tap shows a team's rewards, a card's button fights it), the
// reset and the sweep of the beaten teams.
//
// Layout "elitefuben_main": the grid "teams" whose cells fight (the team's "eliteId" and
// "teamId"), the sub-page "reward" of the tapped team, the reset button and the sweep button
// that opens the sweep's set-up ("elitefuben_saodang_1") or, while a sweep runs, its progress
// ("elitefuben_saodang_2"). The sweep pages send their own commands; their replies reach this
// page as the layout's required messages.
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "ui/page/PageOf.h"

namespace game {

class EliteInstancePanel : public ui::PageOf<EliteInstancePanel> {
  public:
    inline static constexpr const char* kSetUpLayout = "elitefuben_saodang_1";
    inline static constexpr const char* kProgressLayout = "elitefuben_saodang_2";
    inline static constexpr int kFirstInstance = 1, kLastInstance = 7;
    // A sweep runs while the instance names the team it plays with this type.
    inline static constexpr int kSweepFightType = 1;

    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;
    static const engine::SelectorTable<EliteInstancePanel> selectors;

    void teamTapped(engine::Control* sender);
    void openTrainPanel(engine::Control* sender);
    void loadNextPage(engine::Control* sender);
    void loadPreviousPage(engine::Control* sender);

    // The teams' reward texts of the instance shown, in order.
    engine::Array* getRewardList() const { return rewardList_; }

  private:
    void takeInstance(engine::Dictionary& reply);
    void takeSweepStart(engine::Dictionary* reply);
    void openProgressPage(const engine::Dictionary* instance);
    void sendInstance(int eliteId, engine::Control* sender);
    int shownInstance() const;
    int instanceComing();

    engine::Ref<engine::Array> rewardList_;
};

using EliteInstancePanelLoader = ui::PageLoaderFor<EliteInstancePanel>;

// True while the instance reply names a running sweep.
bool eliteSweepRuns(const engine::Dictionary* instance);

}  // namespace game
